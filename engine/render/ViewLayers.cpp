#include "engine/render/ViewLayers.h"

namespace engine {

ViewLayers::Frame ViewLayers::Next(const ViewInputs& view, const std::vector<Draw>& draws, bool force) {
    ++frame_;
    for (const Draw& draw : draws) {
        auto [at, added] = seen_.try_emplace(draw.key);
        Seen& seen = at->second;
        const bool still = !added && seen.frame + 1 == frame_ && seen.inputs == draw.inputs;
        seen.stillFrames = still ? seen.stillFrames + 1 : 0;
        if (!still) seen.inputs = draw.inputs;
        seen.frame = frame_;
    }
    std::erase_if(seen_, [this](const auto& entry) { return entry.second.frame != frame_; });

    Frame out;
    out.settled.assign(draws.size(), false);
    const bool viewChanged = !(view == lastView_);
    if (viewChanged) lastView_ = view;
    // a moving camera changes every pixel: layers would only add copies
    if (force || viewChanged) {
        pictureKept_ = false;
        for (auto& [key, seen] : seen_) seen.settled = false;
        settledCount_ = 0;
        return out;
    }
    if (!pictureKept_ || PictureOutOfDate(draws)) {
        settledCount_ = 0;
        for (std::size_t i = 0; i < draws.size(); ++i) {
            Seen& seen = seen_[draws[i].key];
            seen.settled = seen.stillFrames >= kFramesToSettle || (seen.settled && seen.stillFrames > 0);
            out.settled[i] = seen.settled;
            settledCount_ += seen.settled ? 1 : 0;
        }
        pictureKept_ = settledCount_ > 0;
        out.direct = !pictureKept_;
        out.drawSettled = pictureKept_;
        return out;
    }
    out.direct = false;
    for (std::size_t i = 0; i < draws.size(); ++i) out.settled[i] = seen_[draws[i].key].settled;
    return out;
}

bool ViewLayers::PictureOutOfDate(const std::vector<Draw>& draws) const {
    std::size_t settledNow = 0;
    for (const Draw& draw : draws) {
        const Seen& seen = seen_.at(draw.key);
        if (seen.settled) {
            if (seen.stillFrames == 0) return true;  // a settled draw moved
            ++settledNow;
        } else if (seen.stillFrames >= kFramesToSettle) {
            return true;  // a moving draw has settled
        }
    }
    return settledNow != settledCount_;  // a settled draw is gone
}

}  // namespace engine
