#pragma once
#include <cstdint>

union SDL_Event;

namespace engine {

class Input;
class Window;

// Turns the window's mouse, touch, key and text events into the input module's pointer, keys and typed text:
// pixel positions of the drawable with the origin at the bottom left, the first finger as the
// pointer, the Android back key as Escape.
class SdlInputReader {
public:
    void Handle(const SDL_Event& event, Input& input, const Window& window);

private:
    int64_t primaryFinger_ = -1;  // the finger that acts as the pointer, -1 when none is down
};

}  // namespace engine
