#include "engine/render/ViewLayers.h"

#include <algorithm>
#include <iterator>

namespace engine {

ViewLayers::Frame ViewLayers::Next(const ViewInputs& view, const std::vector<Draw>& draws, bool force) {
    ++frame_;
    for (const Draw& draw : draws) {
        auto [at, added] = seen_.try_emplace(draw.key);
        Seen& seen = at->second;
        const bool still = !added && seen.frame + 1 == frame_ && seen.inputs == draw.inputs;
        seen.stillFrames = still ? seen.stillFrames + 1 : 0;
        if (seen.settled && !still) Leave(seen);
        if (!still) seen.inputs = draw.inputs;
        seen.frame = frame_;
    }
    // a draw not made this frame is gone from the picture; it is remembered a while, so one that
    // blinks keeps the longer wait it has earned
    bool settledGone = false;
    for (auto at = seen_.begin(); at != seen_.end();) {
        Seen& seen = at->second;
        if (seen.frame != frame_ && seen.settled) {
            settledGone = true;
            seen.settled = false;
            Leave(seen);
        }
        at = frame_ - seen.frame > static_cast<std::uint64_t>(kMostFramesToSettle) ? seen_.erase(at) : std::next(at);
    }

    Frame out;
    out.settled.assign(draws.size(), false);
    const bool viewChanged = !(view == lastView_);
    if (viewChanged) lastView_ = view;
    // a moving camera changes every pixel: layers would only add copies
    if (force || viewChanged) {
        pictureKept_ = false;
        for (auto& [key, seen] : seen_) seen.settled = false;
        return out;
    }
    if (!pictureKept_ || settledGone || PictureOutOfDate(draws)) {
        std::size_t settledCount = 0;
        for (std::size_t i = 0; i < draws.size(); ++i) {
            Seen& seen = seen_[draws[i].key];
            seen.settled = seen.stillFrames >= seen.settleAfter || (seen.settled && seen.stillFrames > 0);
            out.settled[i] = seen.settled;
            settledCount += seen.settled ? 1 : 0;
        }
        pictureKept_ = settledCount > 0;
        out.direct = !pictureKept_;
        out.drawSettled = pictureKept_;
        return out;
    }
    out.direct = false;
    for (std::size_t i = 0; i < draws.size(); ++i) out.settled[i] = seen_[draws[i].key].settled;
    return out;
}

bool ViewLayers::PictureOutOfDate(const std::vector<Draw>& draws) const {
    return std::any_of(draws.begin(), draws.end(), [this](const Draw& draw) {
        const Seen& seen = seen_.at(draw.key);
        // a settled draw moved, or a moving one has settled
        return seen.settled ? seen.stillFrames == 0 : seen.stillFrames >= seen.settleAfter;
    });
}

void ViewLayers::Leave(Seen& seen) {
    if (seen.leftBefore) seen.settleAfter = std::min(seen.settleAfter * 2, kMostFramesToSettle);
    seen.leftBefore = true;
}

}  // namespace engine
