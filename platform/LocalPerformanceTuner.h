#pragma once
#include <vector>

#include "platform/PerformanceTuner.h"

namespace platform {

// Gathers the frame times once started and "uploads" a summary to the log every reporting period.
class LocalPerformanceTuner : public PerformanceTuner {
public:
    explicit LocalPerformanceTuner(float reportSeconds = 60.0f) : reportSeconds_(reportSeconds) {}

    ErrorCode Start() override;
    // One frame that took this long (seconds of real time).
    void AddFrame(float seconds);
    bool started() const { return started_; }

private:
    void Upload();

    float reportSeconds_;
    bool started_ = false;
    std::vector<float> frames_;
    float gathered_ = 0.0f;
    int uploads_ = 0;
};

}  // namespace platform
