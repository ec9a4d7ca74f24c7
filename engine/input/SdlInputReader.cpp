#include "engine/input/SdlInputReader.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

namespace {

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

int WindowHeight(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) window = SDL_GetMouseFocus();
    int width = 0, height = 0;
    if (window) SDL_GetWindowSize(window, &width, &height);
    return height;
}

glm::vec2 WindowSize(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) window = SDL_GetKeyboardFocus();
    int width = 0, height = 0;
    if (window) SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// SDL puts the origin at the top left; the game's pointer has it at the bottom left.
glm::vec2 MousePosition(int x, int y, Uint32 windowId) {
    return {static_cast<float>(x), static_cast<float>(WindowHeight(windowId) - y)};
}

glm::vec2 FingerPosition(const SDL_TouchFingerEvent& finger) {
    const glm::vec2 size = WindowSize(finger.windowID);
    return {finger.x * size.x, (1.0f - finger.y) * size.y};
}

}  // namespace

void SdlInputReader::Read(Input& input) {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_MULTIGESTURE) > 0) {
        switch (event.type) {
            case SDL_KEYDOWN:
                if (!event.key.repeat) {
                    if (const KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None) input.QueueKeyDown(key);
                }
                break;
            case SDL_KEYUP:
                if (const KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None) input.QueueKeyUp(key);
                break;
            // mouse events that SDL made up from touches are read as touches instead
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    input.QueuePointerDown(MousePosition(event.button.x, event.button.y, event.button.windowID));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                    input.QueuePointerUp(MousePosition(event.button.x, event.button.y, event.button.windowID));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    input.QueuePointerMove(MousePosition(event.motion.x, event.motion.y, event.motion.windowID));
                break;
            // touches that SDL made up from the mouse are read as the mouse instead
            case SDL_FINGERDOWN:
                if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && primaryFinger_ < 0) {
                    primaryFinger_ = event.tfinger.fingerId;
                    input.QueuePointerDown(FingerPosition(event.tfinger));
                }
                break;
            case SDL_FINGERMOTION:
                if (event.tfinger.fingerId == primaryFinger_ && event.tfinger.touchId != SDL_MOUSE_TOUCHID)
                    input.QueuePointerMove(FingerPosition(event.tfinger));
                break;
            case SDL_FINGERUP:
                if (event.tfinger.fingerId == primaryFinger_ && event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                    primaryFinger_ = -1;
                    input.QueuePointerUp(FingerPosition(event.tfinger));
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
