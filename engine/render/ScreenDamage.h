#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/ViewInputs.h"

namespace engine {

// A rectangle of window pixels (origin bottom left, as OpenGL counts them).
struct PixelRect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    // the smallest rectangle round the points; empty for none
    static PixelRect Around(const glm::vec2* points, std::size_t count);
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void Add(const PixelRect& other);
    PixelRect Intersect(const PixelRect& other) const;
};

// Where the screen may look different from the last frame. Every element drawn over the kept
// picture (a moving model, a blob shadow, a particle, an interface quad) reports who it is, what it
// is drawn from and the rectangle its pixels fall in; one that is new, changed or gone damages both
// where it was and where it is. Whatever else is on screen looks as it did.
class ScreenDamage {
public:
    using Key = std::pair<const void*, int>;

    // Starts a frame.
    void Begin() { ++frame_; damage_ = {}; }
    void Report(const Key& key, const ViewInputs& inputs, const PixelRect& rect);
    // The damaged rectangle, with the elements not reported this frame.
    PixelRect End();

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.first) ^ (static_cast<std::size_t>(k.second) * 0x9E3779B97F4A7C15ull);
        }
    };
    struct Seen {
        ViewInputs inputs;
        PixelRect rect;
        std::uint64_t frame = 0;
    };
    std::unordered_map<Key, Seen, KeyHash> seen_;
    PixelRect damage_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
