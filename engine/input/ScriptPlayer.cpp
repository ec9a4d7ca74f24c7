/*
 * Turns a loaded script into queued pointer, key and text input, driven by one Advance call per
 * frame. Advance first moves a running gesture on, then runs each following line whose frame has
 * come. A line that returns false holds the script at the same index: an await is tried again on
 * the next frame, while a gesture is carried on by ContinueGesture, which steps past the line
 * itself. anchor_ holds the frame on which the last line completed, and relative lines count from
 * it. Once a failure is recorded, nothing runs until Load.
 */
#include "engine/input/ScriptPlayer.h"

#include <glm/common.hpp>

#include "engine/input/Input.h"
#include "engine/input/ScreenTarget.h"
#include "engine/text/Format.h"

namespace engine {

// Assigning a fresh player first clears the index, anchor, gesture and failure left by an earlier
// script.
void ScriptPlayer::Load(InputScript script) {
    *this = ScriptPlayer();
    script_ = std::move(script);
}

void ScriptPlayer::Advance(long long frame, Input& input) {
    if (!failure_.empty()) return;
    if (gesture_.active && !ContinueGesture(frame, input)) return;
    while (next_ < script_.lines.size()) {
        const ScriptLine& line = script_.lines[next_];
        // After a line that completed on frame 100, a relative line with frame 20 is due on frame
        // 120.
        const long long due = line.relative ? anchor_ + line.frame : line.frame;
        if (due > frame) return;
        // Set on the first try only, so an await's timeout is not restarted by each retry.
        if (lineStarted_ < 0) lineStarted_ = frame;
        if (!Run(line, frame, input)) return;
        ++next_;
        lineStarted_ = -1;
    }
}

bool ScriptPlayer::Run(const ScriptLine& line, long long frame, Input& input) {
    using Verb = ScriptLine::Verb;
    switch (line.verb) {
        case Verb::Down: input.QueuePointerDown(line.position); break;
        case Verb::Move: input.QueuePointerMove(line.position); break;
        case Verb::Up: input.QueuePointerUp(line.position); break;
        case Verb::Key: input.PressKeyForOneFrame(line.key); break;
        case Verb::Text: input.QueueText(line.typed); break;
        case Verb::Await: return Await(line, frame);
        case Verb::Tap:
        case Verb::Drag:
        case Verb::Swipe: return StartGesture(line, frame, input);
    }
    anchor_ = frame;
    return true;
}

bool ScriptPlayer::Await(const ScriptLine& line, long long frame) {
    const ScreenTarget target = FindScreenTarget(line.target);
    if (target.outcome == ScreenTarget::Outcome::OnScreen) {
        anchor_ = frame;
        return true;
    }
    // The outcome is tested before the time, so a target that appears on the very last frame still
    // counts. With 30 frames and a first try on frame 100, failure comes on frame 130.
    if (frame - lineStarted_ >= line.frames) {
        const char* state = target.outcome == ScreenTarget::Outcome::Covered     ? "stayed covered"
                            : target.outcome == ScreenTarget::Outcome::OffScreen ? "stayed off screen"
                                                                                 : "did not appear";
        Fail(line, "'" + PrintableExcerpt(line.target) + "' " + state + " within " + std::to_string(line.frames) + " frames");
    }
    return false;
}

bool ScriptPlayer::Locate(const ScriptLine& line, const std::string& name, glm::vec2& at) {
    const ScreenTarget target = FindScreenTarget(name);
    switch (target.outcome) {
        case ScreenTarget::Outcome::OnScreen:
        case ScreenTarget::Outcome::Covered: at = target.position; return true;  // a covered target is tapped all the same
        case ScreenTarget::Outcome::OffScreen: Fail(line, "'" + PrintableExcerpt(name) + "' is not on screen"); return false;
        case ScreenTarget::Outcome::NoMatch: Fail(line, "no active object matches '" + PrintableExcerpt(name) + "'"); return false;
    }
    return false;
}

bool ScriptPlayer::StartGesture(const ScriptLine& line, long long frame, Input& input) {
    // Filled as a local and stored only when both ends are found, so a failed Locate leaves no
    // active gesture and no press queued.
    Gesture gesture{true, frame, line.frames};
    if (!Locate(line, line.target, gesture.from)) return false;
    switch (line.verb) {
        case ScriptLine::Verb::Tap:
            // A tap presses on this frame and releases on the next, whatever line.frames says.
            gesture.frames = 1;
            gesture.to = gesture.from;
            break;
        case ScriptLine::Verb::Drag:
            if (!Locate(line, line.destination, gesture.to)) return false;
            break;
        default:
            // For a swipe, position is an offset from the target's point, not a place on screen.
            gesture.to = gesture.from + line.position;
            break;
    }
    gesture_ = gesture;
    input.QueuePointerDown(gesture_.from);
    return false;
}

bool ScriptPlayer::ContinueGesture(long long frame, Input& input) {
    const long long step = frame - gesture_.start;
    // Step 5 of a 10-frame gesture lies halfway. If frame numbers jump past the end, the clamp
    // keeps the pointer at the destination.
    const float along = static_cast<float>(step) / static_cast<float>(gesture_.frames);
    input.QueuePointerMove(glm::mix(gesture_.from, gesture_.to, glm::min(along, 1.0f)));
    if (step < gesture_.frames) return false;
    input.QueuePointerUp(gesture_.to);
    gesture_.active = false;
    anchor_ = frame;
    ++next_;
    lineStarted_ = -1;
    return true;
}

void ScriptPlayer::Fail(const ScriptLine& line, const std::string& reason) { failure_ = line.Where() + ": " + reason; }

}  // namespace engine
