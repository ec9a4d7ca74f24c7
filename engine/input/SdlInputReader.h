#pragma once
#include <cstdint>

namespace engine {

class Input;

// Takes the window's pending mouse, touch and key events from SDL and queues them on the input
// module. Window and quit events stay in SDL's queue for the window. Does nothing while SDL's
// event system is not running (headless runs).
class SdlInputReader {
public:
    void Read(Input& input);

private:
    int64_t primaryFinger_ = -1;  // the finger that acts as the pointer, -1 when none is down
};

}  // namespace engine
