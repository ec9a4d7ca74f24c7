/*
 * Translates SDL events into calls on the engine's input queue, choosing by event type and
 * ignoring the types it does not handle. Positions are converted to drawable pixels from the
 * bottom left before they are queued. Mouse and touch share one pointer, so the duplicates SDL
 * makes of one from the other are filtered out. The only state kept between events is the finger
 * that currently owns the pointer.
 */
#include "engine/input/SdlInputReader.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/window/Window.h"

namespace engine {

namespace {

// Letters, digits and function keys are mapped by offset, which needs each KeyCode run to be
// contiguous and in SDL's order: SDLK_c is two past SDLK_a, so it gives KeyCode::A + 2. Other keys
// give None, which Handle drops.
KeyCode KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

// SDL gives mouse positions in window points from the top left; the game wants drawable pixels
// from the bottom left (they differ on high-density screens).
glm::vec2 ToPixels(float xPoints, float yPoints, const Window& window) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.handle(), &width, &height);
    // A window without size would make the scale a division by zero.
    if (width <= 0 || height <= 0) return {xPoints, yPoints};
    // With an 800x600 window and a 1600x1200 drawable, both scales are 2, so point (100, 50)
    // becomes pixel (200, 1100).
    const float sx = static_cast<float>(window.drawableWidth()) / static_cast<float>(width);
    const float sy = static_cast<float>(window.drawableHeight()) / static_cast<float>(height);
    return {xPoints * sx, (static_cast<float>(height) - yPoints) * sy};
}

glm::vec2 MousePosition(int x, int y, const Window& window) {
    return ToPixels(static_cast<float>(x), static_cast<float>(y), window);
}

// fingers come normalised to the window
glm::vec2 FingerPosition(const SDL_TouchFingerEvent& finger, const Window& window) {
    // Finger coordinates run from 0 to 1 from the top left, so only y is flipped: y = 0.25 on a
    // drawable 1200 high gives 900.
    return {finger.x * static_cast<float>(window.drawableWidth()),
            (1.0f - finger.y) * static_cast<float>(window.drawableHeight())};
}

}  // namespace

void SdlInputReader::Handle(const SDL_Event& event, Input& input, const Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held; only the first one is a press.
            if (!event.key.repeat) {
                if (const KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None) input.QueueKeyDown(key);
            }
            break;
        case SDL_KEYUP:
            if (const KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None) input.QueueKeyUp(key);
            break;
        case SDL_TEXTINPUT:
            input.QueueText(event.text.text);
            break;
        // mouse events that SDL made up from touches are read as touches instead
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                input.QueuePointerDown(MousePosition(event.button.x, event.button.y, window));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                input.QueuePointerUp(MousePosition(event.button.x, event.button.y, window));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.QueuePointerMove(MousePosition(event.motion.x, event.motion.y, window));
            break;
        // touches that SDL made up from the mouse are read as the mouse instead
        case SDL_FINGERDOWN:
            // While one finger owns the pointer, further fingers are ignored, so a second touch
            // cannot press again or pull the pointer away.
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && primaryFinger_ < 0) {
                primaryFinger_ = event.tfinger.fingerId;
                input.QueuePointerDown(FingerPosition(event.tfinger, window));
            }
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId == primaryFinger_ && event.tfinger.touchId != SDL_MOUSE_TOUCHID)
                input.QueuePointerMove(FingerPosition(event.tfinger, window));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId == primaryFinger_ && event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                // Frees the pointer for the next finger that lands. Fingers already resting on the
                // screen do not take over, since ownership is only taken on a finger-down.
                primaryFinger_ = -1;
                input.QueuePointerUp(FingerPosition(event.tfinger, window));
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
