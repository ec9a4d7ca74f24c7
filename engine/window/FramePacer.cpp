#include "engine/window/FramePacer.h"

namespace engine {

namespace {
// a swap that waited for the display ends this close to the deadline, give or take the clocks' drift
constexpr double kVsyncSlack = 0.002;
}  // namespace

double FramePacer::SleepAfterFrame(double now, int frameRate, bool vsync) {
    const double period = 1.0 / (frameRate > 0 ? frameRate : kDefaultFrameRate);
    deadline_ = started_ ? deadline_ + period : now + period;
    started_ = true;
    // late by more than a frame: no burst of short frames to catch up
    if (now > deadline_ + period) deadline_ = now;
    const double sleep = deadline_ - now;
    if (sleep <= 0.0 || (vsync && sleep < kVsyncSlack)) {
        // the display keeps the time; sleeping on our clock as well would miss its beat
        if (vsync) deadline_ = now;
        return 0.0;
    }
    return sleep;
}

}  // namespace engine
