#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

// One scripted action: on frame `frame`, the pointer goes down, moves or comes up at `position`
// (pixels, origin at the bottom left), or a key is pressed (down on that frame, up on the next).
struct InputAction {
    enum class Kind { Down, Move, Up, Key };
    int frame = 0;
    Kind kind = Kind::Down;
    glm::vec2 position{0.0f};
    KeyCode key = KeyCode::None;
};

// A replayable play-through for headless runs, one action a line:
//   60 down 540 300
//   61 move 540 400
//   70 up 540 400
//   80 key escape
// Blank lines and lines starting with '#' are ignored; frames never go back.
struct InputScript {
    std::vector<InputAction> actions;
};

struct InputScriptResult {
    InputScript script;
    std::string error;  // names the line and its text; empty when the script is good
    bool ok() const { return error.empty(); }
};

InputScriptResult ParseInputScript(const std::string& text);
InputScriptResult LoadInputScript(const std::string& path);

}  // namespace engine
