/*
 * Records the frame's quads together with the clip rectangle open at the time. quads_ and
 * quadClip_ grow in step, one entry each per added quad, and quadClip_ points into clips_, which
 * keeps closed rectangles too until Clear. LastScreenCover searches the recorded list from the
 * back.
 */
#include "engine/render/Overlay2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Area(const glm::vec2 (&c)[4]) {
    float twice = 0.0f;
    for (int i = 0; i < 4; ++i) twice += c[i].x * c[(i + 1) % 4].y - c[(i + 1) % 4].x * c[i].y;
    return 0.5f * std::abs(twice);
}

// whether the convex quad holds the point (either winding)
bool Holds(const glm::vec2 (&corners)[4], glm::vec2 p) {
    bool anyLeft = false, anyRight = false;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a = corners[i], b = corners[(i + 1) % 4];
        const float side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyLeft |= side > 0.0f;
        anyRight |= side < 0.0f;
    }
    return !(anyLeft && anyRight);
}

}  // namespace

void Overlay2D::Clear() {
    quads_.clear();
    quadClip_.clear();
    clips_.clear();
    openClips_.clear();
}

void Overlay2D::AddQuad(const OverlayQuad& quad) { AddQuad(OverlayQuad(quad)); }

void Overlay2D::AddQuad(OverlayQuad&& quad) {
    quads_.push_back(std::move(quad));
    quadClip_.push_back(openClips_.empty() ? -1 : openClips_.back());
}

void Overlay2D::PushClipRect(glm::vec4 xywh) {
    glm::vec2 lo(xywh.x, xywh.y);
    glm::vec2 hi = lo + glm::max(glm::vec2(xywh.z, xywh.w), glm::vec2(0.0f));
    if (!openClips_.empty()) {
        const glm::vec4& outer = clips_[static_cast<std::size_t>(openClips_.back())];
        lo = glm::max(lo, glm::vec2(outer.x, outer.y));
        // The outer max gives disjoint rectangles zero size instead of a negative one. With 0, 0,
        // 100, 100 open, pushing 50, 50, 100, 100 stores 50, 50, 50, 50.
        hi = glm::max(glm::min(hi, glm::vec2(outer.x + outer.z, outer.y + outer.w)), lo);
    }
    clips_.emplace_back(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    openClips_.push_back(static_cast<int>(clips_.size()) - 1);
}

void Overlay2D::PopClipRect() {
    // Only the stack shrinks; earlier quads still refer to the rectangle by index. A pop with
    // nothing open does nothing.
    if (!openClips_.empty()) openClips_.pop_back();
}

std::optional<glm::vec4> Overlay2D::ClipRectOf(std::size_t quadIndex) const {
    if (quadIndex >= quadClip_.size() || quadClip_[quadIndex] < 0) return std::nullopt;
    return clips_[static_cast<std::size_t>(quadClip_[quadIndex])];
}

std::optional<std::size_t> Overlay2D::LastScreenCover(int width, int height) const {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (std::size_t i = quads_.size(); i-- > 0;) {
        const OverlayQuad& q = quads_[i];
        // Without the area test a quad collapsed to a point would pass: it has no left or right
        // side, so Holds accepts every screen corner.
        if (q.texture || q.color.a < 1.0f || quadClip_[i] >= 0 || Area(q.corners) < 1.0f) continue;
        if (Holds(q.corners, {0.0f, 0.0f}) && Holds(q.corners, {w, 0.0f}) && Holds(q.corners, {w, h}) && Holds(q.corners, {0.0f, h}))
            return i;
    }
    return std::nullopt;
}

}  // namespace engine
