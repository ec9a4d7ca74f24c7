#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// One quad of a graphic in its rectangle's local space, counter-clockwise from the bottom left.
struct UIQuad {
    std::shared_ptr<Texture> texture;  // null: plain white
    glm::vec2 position[4]{};
    glm::vec2 uv[4]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color color;
    // set by the transitions of buttons and other controls; multiplies the colour when painted
    Color tint;
};

// Something drawn on a canvas: images, raw images and labels. Graphics paint in hierarchy
// order, so later siblings cover earlier ones, and the topmost raycast target under the
// pointer receives its events.
class Graphic : public Component {
public:
    Color color;
    // set by the transitions of buttons and other controls; multiplies the colour when painted
    Color tint;
    // false: the pointer passes through to what lies below
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return RectTransform::Of(transform()); }
    // Appends this graphic's quads (local space, colours not yet faded by canvas groups).
    virtual void Populate(std::vector<UIQuad>& out) = 0;
    // whether a point of the local space hits the graphic
    virtual bool HitTest(glm::vec2 local) const;

protected:
    // Appends a quad of a local rectangle showing a part of a texture.
    static void AddRectQuad(std::vector<UIQuad>& out, const std::shared_ptr<Texture>& texture, const Rect& where,
                            const Rect& uv, const Color& color);
};

}  // namespace engine::ui
