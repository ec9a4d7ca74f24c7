/*
 * Runs an engine frame by frame and checks what `Input` reports on each frame for the pointer,
 * keys and typed text. Actions come either from a parsed script, tied to frame numbers, or from
 * the queue calls that stand for platform events. Both take effect when a frame runs, so a test
 * sets up its actions first, advances the frames and then reads the state. Down and up last one
 * frame, while held lasts from the press until the release.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using engine::KeyCode;

// Each test gets its own fixture object, so frame numbers start anew and no script is left over
// from another test.
class InputTest : public testsupport::EngineTest {
protected:
    // The system has to be added before the first frame runs; as a member initialiser this happens
    // before the test body, and after the base class has built `engine`.
    engine::Input& input = engine.AddSystem<engine::Input>();

    void Script(const std::string& text) {
        auto parsed = engine::ParseInputScript(text);
        // A failed ASSERT leaves only this helper, not the calling test. No script is set then,
        // and the test goes on with its own checks.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        input.SetScript(std::move(parsed.script));
    }
    // Runs frames up to and including `frame` (frames count from 1).
    void RunTo(int frame) { Frames(frame - engine.time().frameCount); }
};

TEST_F(InputTest, APressAndDragIsDownThenHeldThenUpOnTheScriptedFrames) {
    Script("3 down 540 300\n4 move 540 350\n5 move 540 400\n7 up 540 420\n");
    // Frame 2 is the last one before the press, so an action applied a frame early would show
    // here.
    RunTo(2);
    EXPECT_FALSE(input.GetPointer());
    EXPECT_FALSE(input.GetPointerDown());

    RunTo(3);
    EXPECT_TRUE(input.GetPointerDown());
    // On the frame of the press the pointer counts as down and as held at once.
    EXPECT_TRUE(input.GetPointer());
    EXPECT_EQ(input.pointerPosition(), glm::vec3(540, 300, 0));

    RunTo(5);
    // The press shows for one frame only; by frame 5 just the held state and the latest position
    // remain.
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());
    EXPECT_EQ(input.pointerPosition(), glm::vec3(540, 400, 0));

    // The script has nothing for frame 6, and the pointer must stay held across the gap.
    RunTo(6);
    EXPECT_TRUE(input.GetPointer());
    EXPECT_FALSE(input.GetPointerUp());

    RunTo(7);
    EXPECT_TRUE(input.GetPointerUp());
    // On the frame of the release the pointer no longer counts as held, though its position still
    // moves to where it was let go.
    EXPECT_FALSE(input.GetPointer());
    EXPECT_EQ(input.pointerPosition(), glm::vec3(540, 420, 0));

    RunTo(8);
    EXPECT_FALSE(input.GetPointerUp());
}

TEST_F(InputTest, ATapWithinOneFrameIsBothDownAndUp) {
    // Both edges fall on frame 2 and neither may swallow the other. Held reports the state after
    // both, so it is false.
    Script("2 down 10 20\n2 up 10 20\n");
    RunTo(2);
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_FALSE(input.GetPointer());
}

TEST_F(InputTest, AScriptedKeyIsDownForOneFrameAndUpTheNext) {
    Script("2 key escape\n");
    RunTo(2);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    // The back key query answers to Escape.
    EXPECT_TRUE(input.GetBackKeyDown());
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::A));

    RunTo(3);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
    // The script has no line for the release; a scripted key lets go by itself on the next frame.
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
}

// Typed text is the frame's text only, several pieces of one frame joined, and presses no key.
TEST_F(InputTest, ScriptedTextIsTypedOnItsFrameOnly) {
    Script("2 text \"1\"\n2 text \"2\"\n3 text \"z\"\n");
    RunTo(2);
    EXPECT_EQ(input.inputString(), "12");
    RunTo(3);
    EXPECT_EQ(input.inputString(), "z");
    // The text "z" on this frame must not look like a press of the Z key.
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Z));
    RunTo(4);
    EXPECT_EQ(input.inputString(), "");
}

TEST_F(InputTest, QueuedPlatformEventsApplyAtTheNextFrameStart) {
    input.QueuePointerDown({5, 6});
    input.QueueKeyDown(KeyCode::Space);
    // Queueing alone changes nothing; code that reads the state before the next frame still sees
    // the old one.
    EXPECT_FALSE(input.GetPointer());
    Frames(1);
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    Frames(1);
    EXPECT_TRUE(input.GetKey(KeyCode::Space));  // held until released
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
}

TEST_F(InputTest, ActionsOfFramesAlreadyPastApplyOnTheNextFrame) {
    Frames(10);
    // Ten frames have run, so frame 4 can't come again. The press is played late, on frame 11,
    // rather than dropped.
    Script("4 down 1 1\n");
    Frames(1);
    EXPECT_TRUE(input.GetPointerDown());
}

}  // namespace
