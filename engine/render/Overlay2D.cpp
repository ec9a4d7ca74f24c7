#include "engine/render/Overlay2D.h"

#include <algorithm>

namespace engine {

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
        hi = glm::max(glm::min(hi, glm::vec2(outer.x + outer.z, outer.y + outer.w)), lo);
    }
    clips_.emplace_back(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    openClips_.push_back(static_cast<int>(clips_.size()) - 1);
}

void Overlay2D::PopClipRect() {
    if (!openClips_.empty()) openClips_.pop_back();
}

std::optional<glm::vec4> Overlay2D::ClipRectOf(std::size_t quadIndex) const {
    if (quadIndex >= quadClip_.size() || quadClip_[quadIndex] < 0) return std::nullopt;
    return clips_[static_cast<std::size_t>(quadClip_[quadIndex])];
}

}  // namespace engine
