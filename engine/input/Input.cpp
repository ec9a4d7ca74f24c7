/*
 * Turns window and script events into pointer and key state that holds for one frame. The Queue
 * methods only store events; PreUpdate clears the last frame's down and up flags and typed text,
 * collects due key releases and script events, then applies the queue in order. State therefore
 * changes in one place and stays the same for the rest of the frame.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/window/Window.h"

namespace engine {

Input* Input::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<Input>() : nullptr;
}

void Input::SetScript(InputScript script) { script_.Load(std::move(script)); }

void Input::QueuePointerDown(glm::vec2 position) { queue_.push_back({QueuedEvent::Kind::PointerDown, position}); }
void Input::QueuePointerMove(glm::vec2 position) { queue_.push_back({QueuedEvent::Kind::PointerMove, position}); }
void Input::QueuePointerUp(glm::vec2 position) { queue_.push_back({QueuedEvent::Kind::PointerUp, position}); }
void Input::QueueKeyDown(KeyCode key) { queue_.push_back({QueuedEvent::Kind::KeyDown, {}, key}); }
void Input::QueueKeyUp(KeyCode key) { queue_.push_back({QueuedEvent::Kind::KeyUp, {}, key}); }
void Input::QueueText(std::string text) { queue_.push_back({QueuedEvent::Kind::Text, {}, KeyCode::None, std::move(text)}); }
void Input::PressKeyForOneFrame(KeyCode key) {
    QueueKeyDown(key);
    releaseNextFrame_.push_back(key);
}

void Input::PreUpdate() {
    pointerDown_ = pointerUp_ = false;
    for (KeyFlags& flags : keys_) flags.down = flags.up = false;
    inputString_.clear();

    // These releases are queued before the script advances, so a key it presses now through
    // PressKeyForOneFrame is released only in the next PreUpdate.
    for (KeyCode key : releaseNextFrame_) QueueKeyUp(key);
    releaseNextFrame_.clear();
    ListenToWindow();
    script_.Advance(Engine::Current().time().frameCount, *this);

    std::vector<QueuedEvent> events;
    events.swap(queue_);
    for (const QueuedEvent& event : events) Apply(event);
}

// The window pumps its events before the modules added after it, so they reach this frame.
void Input::ListenToWindow() {
    // Tried again on each frame until a window exists; the flag keeps the handler from being added
    // twice, which would queue each window event twice.
    if (listeningToWindow_) return;
    Window* window = Engine::Current().GetSystem<Window>();
    if (!window) return;
    window->OnEvent.Add([this, window](const SDL_Event& event) { sdl_.Handle(event, *this, *window); });
    listeningToWindow_ = true;
}

void Input::Apply(const QueuedEvent& event) {
    switch (event.kind) {
        case QueuedEvent::Kind::PointerDown:
            pointerPosition_ = event.position;
            // Only a change counts: a second down while held sets no flag. A down and an up in one
            // frame leave pointerDown_ and pointerUp_ both true and pointerHeld_ false, so a quick
            // click is still seen.
            if (!pointerHeld_) pointerDown_ = true;
            pointerHeld_ = true;
            break;
        case QueuedEvent::Kind::PointerMove:
            pointerPosition_ = event.position;
            break;
        case QueuedEvent::Kind::PointerUp:
            pointerPosition_ = event.position;
            if (pointerHeld_) pointerUp_ = true;
            pointerHeld_ = false;
            break;
        case QueuedEvent::Kind::KeyDown: {
            KeyFlags& flags = keys_[static_cast<std::size_t>(event.key)];
            // The same rule as for the pointer, so repeated key-down events from a held key do not
            // count as new presses.
            if (!flags.held) flags.down = true;
            flags.held = true;
            break;
        }
        case QueuedEvent::Kind::KeyUp: {
            KeyFlags& flags = keys_[static_cast<std::size_t>(event.key)];
            if (flags.held) flags.up = true;
            flags.held = false;
            break;
        }
        case QueuedEvent::Kind::Text:
            inputString_ += event.text;
            break;
    }
}

}  // namespace engine
