#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A texture drawn over the rectangle as it is, such as a camera's render texture.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // the part of the texture shown, in texture coordinates
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Populate(std::vector<UIQuad>& out) override {
        if (const RectTransform* rt = rectTransform()) AddRectQuad(out, texture, rt->rect(), uvRect, color);
    }
};

}  // namespace engine::ui
