#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/System.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/input/SdlInputReader.h"

namespace engine {

// The primary pointer (mouse or first finger) and the keyboard, as seen this frame.
// Positions are in pixels with the origin at the bottom left of the window.
// Events arrive from the window (its SDL mouse, touch and key events) or from a script in headless
// runs (see InputScript); they are applied at the start of each frame, before any component runs.
class Input : public System {
public:
    // The running engine's input module, or nullptr when it has none.
    static Input* Current();

    // Plays the script's lines on their frames (the engine's frame count).
    void SetScript(InputScript script);
    // Why the script stopped (a name not found, an await timed out), naming its line; "" when fine.
    const std::string& scriptFailure() const { return script_.failure(); }
    // whether every line of the script has run
    bool scriptFinished() const { return script_.finished(); }

    // pointer
    bool GetPointerDown() const { return pointerDown_; }  // went down this frame
    bool GetPointer() const { return pointerHeld_; }      // is down now
    bool GetPointerUp() const { return pointerUp_; }      // came up this frame
    glm::vec3 pointerPosition() const { return {pointerPosition_, 0.0f}; }

    // keyboard; the back key is Escape (the Android back key arrives as Escape)
    bool GetKeyDown(KeyCode key) const { return Flags(key).down; }
    bool GetKey(KeyCode key) const { return Flags(key).held; }
    bool GetKeyUp(KeyCode key) const { return Flags(key).up; }
    bool GetBackKeyDown() const { return GetKeyDown(KeyCode::Escape); }
    // the text typed this frame (UTF-8), by the keyboard or a script; empty when none
    const std::string& inputString() const { return inputString_; }

    // Queue a platform event for the next frame start (the window's reader and tests use these).
    void QueuePointerDown(glm::vec2 position);
    void QueuePointerMove(glm::vec2 position);
    void QueuePointerUp(glm::vec2 position);
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);
    void QueueText(std::string text);
    // down now, up on the next frame
    void PressKeyForOneFrame(KeyCode key);

    void PreUpdate() override;

private:
    struct KeyFlags {
        bool down = false;
        bool held = false;
        bool up = false;
    };
    struct QueuedEvent {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };
        Kind kind;
        glm::vec2 position{0.0f};
        KeyCode key = KeyCode::None;
        std::string text{};
    };
    const KeyFlags& Flags(KeyCode key) const { return keys_[static_cast<std::size_t>(key)]; }
    void Apply(const QueuedEvent& event);
    void ListenToWindow();

    SdlInputReader sdl_;
    bool listeningToWindow_ = false;
    std::vector<QueuedEvent> queue_;
    ScriptPlayer script_;
    std::vector<KeyCode> releaseNextFrame_;  // keys pressed for one frame
    bool pointerDown_ = false;
    bool pointerHeld_ = false;
    bool pointerUp_ = false;
    glm::vec2 pointerPosition_{0.0f};
    std::array<KeyFlags, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    std::string inputString_;
};

}  // namespace engine
