/*
 * Grows a single rectangle round what changed since the previous frame. Report compares an element
 * with what seen_ remembers of it, and End must follow the last Report, since it takes any key not
 * yet reported as gone.
 */
#include "engine/render/ScreenDamage.h"

#include <algorithm>

namespace engine {

PixelRect PixelRect::Around(const glm::vec2* points, std::size_t count) {
    if (count == 0) return {};
    glm::vec2 lo = points[0], hi = points[0];
    for (std::size_t i = 1; i < count; ++i) {
        lo = glm::min(lo, points[i]);
        hi = glm::max(hi, points[i]);
    }
    return {lo.x, lo.y, hi.x, hi.y};
}

void PixelRect::Add(const PixelRect& other) {
    if (other.empty()) return;
    // Merging with an empty rectangle would stretch the result to its corner at 0, 0.
    if (empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

// Rectangles that do not overlap give x1 <= x0 or y1 <= y0, which counts as empty.
PixelRect PixelRect::Intersect(const PixelRect& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

void ScreenDamage::Report(const Key& key, const ViewInputs& inputs, const PixelRect& rect) {
    auto [at, added] = seen_.try_emplace(key);
    Seen& seen = at->second;
    const bool moved = seen.rect.x0 != rect.x0 || seen.rect.y0 != rect.y0 || seen.rect.x1 != rect.x1 || seen.rect.y1 != rect.y1;
    if (added || seen.frame + 1 != frame_ || moved || !(seen.inputs == inputs)) {
        // The old place needs mending too, or the element would leave its image behind.
        if (!added) damage_.Add(seen.rect);
        damage_.Add(rect);
        seen.inputs = inputs;
        seen.rect = rect;
    }
    seen.frame = frame_;
}

PixelRect ScreenDamage::End() {
    std::erase_if(seen_, [this](const auto& entry) {
        if (entry.second.frame == frame_) return false;
        damage_.Add(entry.second.rect);
        return true;
    });
    return damage_;
}

}  // namespace engine
