#pragma once
#include <cstddef>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/InputScript.h"

namespace engine {

class Input;

// Plays a script's lines one after another on the frames they ask for: pixel actions as they
// stand, named targets found on screen when their line runs.
class ScriptPlayer {
public:
    void Load(InputScript script);

    // Queues on `input` what is due on this frame (called at the frame's start).
    void Advance(long long frame, Input& input);

    // Why the script stopped: a name that matched nothing or an await that timed out, naming the
    // line; empty while it runs well.
    const std::string& failure() const { return failure_; }
    bool finished() const { return next_ >= script_.lines.size() && !gesture_.active; }

private:
    // a press that moves and releases over frames: tap, drag and swipe
    struct Gesture {
        bool active = false;
        long long start = 0;
        int frames = 1;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
    };
    // Runs the line on this frame; false while it holds the script (an await, a gesture).
    bool Run(const ScriptLine& line, long long frame, Input& input);
    bool Await(const ScriptLine& line, long long frame);
    // false when the name cannot be touched (failure_ says why)
    bool Locate(const ScriptLine& line, const std::string& name, glm::vec2& at);
    bool StartGesture(const ScriptLine& line, long long frame, Input& input);
    // false until the release
    bool ContinueGesture(long long frame, Input& input);
    void Fail(const ScriptLine& line, const std::string& reason);

    InputScript script_;
    std::size_t next_ = 0;
    long long anchor_ = 0;         // the frame of the previous line's action
    long long lineStarted_ = -1;   // the frame the held line began, -1 when none is held
    Gesture gesture_;
    std::string failure_;
};

}  // namespace engine
