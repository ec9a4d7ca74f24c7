#include <gtest/gtest.h>

#include <cmath>

#include "engine/window/FramePacer.h"

namespace {

// A window's second on a made-up clock: each frame works for `work` seconds, its swap waits for the
// display's next beat when the display paces it, then the pacer's sleep is added. Counts frames.
int FramesInOneSecond(int frameRate, double work, double displayBeat, bool vsync) {
    engine::FramePacer pacer;
    double now = 0.0;
    int frames = 0;
    while (now < 1.0) {
        now += work;
        if (displayBeat > 0.0) now = std::ceil(now / displayBeat - 1e-9) * displayBeat;
        ++frames;
        now += pacer.SleepAfterFrame(now, frameRate, vsync);
    }
    return frames;
}

TEST(FramePacerTest, FramesComeAtTheFrameRateWhateverTheDriverDoes) {
    struct Case {
        const char* name;
        int frameRate;
        double work, displayBeat;
        bool vsync;
        int frames;  // in one second, give or take one
    };
    const Case cases[] = {
        {"a quick frame and no vsync sleeps to 60", 0, 0.002, 0.0, false, 60},
        {"a scene's own rate", 30, 0.002, 0.0, false, 30},
        {"vsync at the frame rate needs no sleep", 60, 0.004, 1.0 / 60, true, 60},
        {"vsync offered but not waiting still sleeps", 60, 0.002, 0.0, true, 60},
        {"a slow frame is never hurried", 60, 0.025, 0.0, false, 40},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.frames, FramesInOneSecond(c.frameRate, c.work, c.displayBeat, c.vsync), 1) << c.name;
}

TEST(FramePacerTest, AFrameThatRanLateIsNotMadeUpForWithABurst) {
    engine::FramePacer pacer;
    double now = 0.0;
    now += pacer.SleepAfterFrame(now, 60, false);
    now += 0.2;  // a hitch of twelve frames' time
    EXPECT_EQ(pacer.SleepAfterFrame(now, 60, false), 0.0);
    // the frames after it get their full share again
    now += 0.002;
    EXPECT_NEAR(pacer.SleepAfterFrame(now, 60, false), 1.0 / 60 - 0.002, 1e-9);
}

}  // namespace
