/*
 * Collects frame times after Start and, once their sum reaches the reporting period, logs a
 * summary, clears the batch and announces a numbered upload. Frames given before Start are
 * dropped.
 */
#include "platform/LocalPerformanceTuner.h"

#include <algorithm>
#include <numeric>

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace platform {

std::string ErrorCodeName(PerformanceTuner::ErrorCode code) {
    switch (code) {
        case PerformanceTuner::ErrorCode::Ok: return "OK";
        case PerformanceTuner::ErrorCode::AlreadyStarted: return "ALREADY_STARTED";
        case PerformanceTuner::ErrorCode::NoFrameClock: return "NO_FRAME_CLOCK";
    }
    return "UNKNOWN";
}

PerformanceTuner::ErrorCode LocalPerformanceTuner::Start() {
    if (started_) return ErrorCode::AlreadyStarted;
    started_ = true;
    return ErrorCode::Ok;
}

// With a period of 60, frames of 0.5 s lead to an upload on the 120th.
void LocalPerformanceTuner::AddFrame(float seconds) {
    if (!started_) return;
    frames_.push_back(seconds);
    gathered_ += seconds;
    if (gathered_ >= reportSeconds_) Upload();
}

// Needs at least one frame, for the division and for back(); AddFrame calls it just after adding
// one.
void LocalPerformanceTuner::Upload() {
    std::vector<float> sorted = frames_;
    std::sort(sorted.begin(), sorted.end());
    const float mean = std::accumulate(sorted.begin(), sorted.end(), 0.0f) / static_cast<float>(sorted.size());
    // With 100 frames this picks index 90, which has 90 sorted values before it.
    const float p90 = sorted[std::min(sorted.size() - 1, sorted.size() * 9 / 10)];
    engine::Log::Info(engine::Format("frame times: {0} frames, mean {1} ms, 90% under {2} ms, worst {3} ms",
                                     sorted.size(), mean * 1000.0f, p90 * 1000.0f, sorted.back() * 1000.0f));
    frames_.clear();
    gathered_ = 0.0f;
    OnUploaded.Invoke("frame-times-" + std::to_string(++uploads_));
}

}  // namespace platform
