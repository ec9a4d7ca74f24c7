#pragma once

namespace engine {

// Keeps a windowed game at its frame rate, from the first frame on: with the driver's vsync at
// that rate the swap already waits and nothing more is slept; otherwise the frame sleeps out the
// rest of its share of the second. A frame that ran late starts the count anew instead of
// hurrying the next ones.
class FramePacer {
public:
    // what a run gets until a scene sets a frame rate of its own
    static constexpr int kDefaultFrameRate = 60;

    // The seconds to sleep after a frame that ended at `now` (seconds on a steady clock), at
    // `frameRate` frames a second (0 or less: the default); `vsync`: the swap waits for the display.
    double SleepAfterFrame(double now, int frameRate, bool vsync);

private:
    double deadline_ = 0.0;
    bool started_ = false;
};

}  // namespace engine
