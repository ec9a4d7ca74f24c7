#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// One textured, tinted quad of the interface, in screen pixels with the origin at the bottom left.
struct OverlayQuad {
    std::shared_ptr<Texture> texture;  // null: plain white
    glm::vec2 corners[4]{};            // counter-clockwise from the bottom-left corner
    glm::vec2 uv[4]{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// What the interface draws over the 3D cameras this frame: quads in painting order, each clipped
// by the clip rectangles open when it was added.
class Overlay2D {
public:
    void Clear();
    void AddQuad(const OverlayQuad& quad);
    void AddQuad(OverlayQuad&& quad);
    // Clips the quads added until the matching pop to x, y, width, height (pixels), inside any
    // rectangle already open.
    void PushClipRect(glm::vec4 xywh);
    void PopClipRect();

    const std::vector<OverlayQuad>& quads() const { return quads_; }
    // the clip rectangle of a quad, none when it was added outside every clip
    std::optional<glm::vec4> ClipRectOf(std::size_t quadIndex) const;
    // The last quad that hides the whole width x height screen (plain, opaque, unclipped), which
    // the quads before it and the 3D views under it need not be drawn; none when nothing does.
    std::optional<std::size_t> LastScreenCover(int width, int height) const;

private:
    std::vector<OverlayQuad> quads_;
    std::vector<int> quadClip_;         // index into clips_, -1 for none
    std::vector<glm::vec4> clips_;      // every rectangle opened this frame, already intersected
    std::vector<int> openClips_;        // stack of indices into clips_
};

}  // namespace engine
