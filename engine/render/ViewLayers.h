#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/ViewInputs.h"

namespace engine {

// Splits a view's opaque draws into two layers, frame by frame: the settled ones, which stood still
// and are drawn once into a kept picture with its depth, and the moving ones, drawn over it with
// what is always drawn late (shadows, see-through surfaces, particles). A draw that moves leaves the
// settled layer at once (the picture is drawn again without it); one that has stood still for a
// while joins it the next time the picture is drawn. No graphics here: the renderer reports each
// frame's inputs and draws what the answer says.
class ViewLayers {
public:
    // a draw's identity from frame to frame (its renderer and material slot)
    using Key = std::pair<const void*, int>;
    struct Draw {
        Key key;
        ViewInputs inputs;
    };
    struct Frame {
        bool direct = true;         // draw everything straight onto the window, as without layers
        bool drawSettled = false;   // draw the kept picture again, from the settled draws
        std::vector<bool> settled;  // by draw: in the kept picture, else drawn over it
    };
    // frames a moving draw must stand still before it joins the kept picture; from its second time
    // leaving the picture on it must wait twice as long each time, up to the most, so a draw that
    // keeps stopping and starting stays in the moving layer instead of having the picture drawn
    // twice a pause
    static constexpr int kFramesToSettle = 10;
    static constexpr int kMostFramesToSettle = 480;

    // `view`: what every draw shares (size, camera, light, sky). `force`: draw everything again (a
    // texture drawn this frame may be on a model).
    Frame Next(const ViewInputs& view, const std::vector<Draw>& draws, bool force);

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return std::hash<const void*>()(k.first) ^ (static_cast<std::size_t>(k.second) * 0x9E3779B97F4A7C15ull); }
    };
    struct Seen {
        ViewInputs inputs;      // last frame's
        int stillFrames = 0;    // frames in a row with the same inputs
        int settleAfter = kFramesToSettle;
        bool leftBefore = false;  // has left the kept picture once
        bool settled = false;   // in the kept picture
        std::uint64_t frame = 0;
    };
    // whether the kept picture no longer shows the settled draws as they are, or should take more
    bool PictureOutOfDate(const std::vector<Draw>& draws) const;
    // a settled draw moved or went away
    static void Leave(Seen& seen);

    std::unordered_map<Key, Seen, KeyHash> seen_;
    ViewInputs lastView_;
    bool pictureKept_ = false;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
