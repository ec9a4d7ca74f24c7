#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

// One line of a script: when it runs and what it does.
//   60 down 540 300          the pointer goes down at a pixel (origin bottom left)
//   61 move 540 400          ... moves
//   70 up 540 400            ... comes up
//   80 key escape            a key is down on that frame and up on the next
//   +0 text "12"             the text is typed on that frame (\" is a quote, \\ a backslash)
//   +30 await NAME [FRAMES]  waits until an object named NAME is on screen (time-out 600 frames)
//   +0 tap NAME              presses on the object and releases on the next frame
//   +5 drag NAME1 NAME2 [FRAMES]   presses on NAME1, moves over FRAMES frames (20), releases on NAME2
//   +5 swipe NAME DX DY [FRAMES]   the same from NAME to NAME's point moved by DX, DY pixels
// A frame "+N" counts from the previous line's action: the frame an await was satisfied, the
// frame a tap, drag or swipe released, else the previous line's frame.
// NAME is an object's name or a path of names joined by '/' (each name the parent of the next);
// "A|B" takes the first alternative that matches.
struct ScriptLine {
    enum class Verb { Down, Move, Up, Key, Text, Await, Tap, Drag, Swipe };
    int lineNumber = 0;
    std::string excerpt;  // the line's text, cut short and printable, for messages
    bool relative = false;
    int frame = 0;  // the frame, or with `relative` the frames after the previous line's action
    Verb verb = Verb::Down;
    glm::vec2 position{0.0f};  // down, move, up: the pixel; swipe: the offset
    KeyCode key = KeyCode::None;
    std::string typed;        // text
    std::string target;       // await, tap, drag, swipe
    std::string destination;  // drag
    int frames = 0;           // await: the time-out; drag, swipe: the length of the move

    // "script line 12 '+0 tap Foo'"
    std::string Where() const;
};

struct InputScript {
    std::vector<ScriptLine> lines;
};

struct InputScriptResult {
    InputScript script;
    std::string error;  // names the line and its text; empty when the script is good
    bool ok() const { return error.empty(); }
};

inline constexpr int kDefaultAwaitFrames = 600;
inline constexpr int kDefaultDragFrames = 20;

InputScriptResult ParseInputScript(const std::string& text);
InputScriptResult LoadInputScript(const std::string& path);

}  // namespace engine
