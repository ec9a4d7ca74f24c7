/*
 * Plays small touch scripts against a headless game and checks what the game makes of them. The
 * fixture writes the script to a file and builds a session that reads it. A test then either steps
 * that session by hand, to look at the touch input between frames, or lets Run play it through and
 * reads the exit code and runError. The last test starts the whole program instead and checks its
 * exit code and error output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "app/GameSession.h"
#include "foundation/InputSystem.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SettingsUI.h"
#include "support/GameProgram.h"

namespace {

class ScriptedTouch : public ::testing::Test {
protected:
    // Each session gets a new MemoryStore, so nothing saved by one test reaches another through
    // the store. Tests that call Run pass a frame count, which bounds a script that goes wrong;
    // the others step by hand or fail in Start.
    std::unique_ptr<GameSession> Session(const std::string& scriptText, int frames = -1) {
        const std::string path = testing::TempDir() + "/touch.script";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a session opens it.
        std::ofstream(path) << scriptText;
        GameOptions options;
        options.headless = true;
        options.frames = frames;
        options.script = path;
        return std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
    }
};

// The script acts once the game has booted into its main scene, well before frame 900.
TEST_F(ScriptedTouch, APressAndDragReachTheTouchInputsListeners) {
    auto session = Session(
        "# press, drag upwards to the right a little, hold, release; then a tap\n"
        "900 down 540 300\n"
        "901 move 550 400\n"
        "902 move 560 700\n"
        "910 up 560 900\n"
        "920 down 200 200\n"
        "920 up 200 200\n");
    ASSERT_EQ(session->Start(), "");
    while (session->framesRun() < 899) session->Step();
    // The loop above stops at 899, so the listeners below are in place before the press of frame
    // 900.
    InputSystem* touch = InputSystem::Instance();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsCameraIncluded()) << "the touch surface works only under the main camera";

    int touches = 0, releases = 0;
    std::vector<SwipeData> swipes;
    std::vector<float> turns;
    touch->OnTouch.Add([&] { ++touches; });
    touch->OnRelease.Add([&] { ++releases; });
    touch->OnSwipe.Add([&](SwipeData swipe) { swipes.push_back(swipe); });

    while (session->framesRun() < 930) {
        session->Step();
        // Read straight after the two moves: 550 - 540 and 560 - 550 both give 10, and the 300
        // pixels the second move climbs do not count.
        if (session->framesRun() == 901 || session->framesRun() == 902) turns.push_back(touch->Horizontal());
    }
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(turns, (std::vector<float>{10.0f, 10.0f}));  // a model under the finger turns with the drag
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[0].StartPosition, glm::vec2(540, 300));
    // The swipe ends where the finger lifts, not at the last move (560, 700). From (540, 300) that
    // is 20 across and 600 up, hence Up.
    EXPECT_EQ(swipes[0].EndPosition, glm::vec2(560, 900));
    EXPECT_EQ(swipes[0].Direction, SwipeDirection::Up);
    // A tap reports a swipe too, which is why two are expected; it starts and ends at (200, 200),
    // so it has no direction.
    EXPECT_EQ(swipes[1].Direction, SwipeDirection::None);  // the tap
}

TEST_F(ScriptedTouch, AMalformedScriptStopsTheStartNamingTheLine) {
    auto session = Session("10 down 1 2\n20 jump 3 4\n");
    const std::string error = session->Start();
    EXPECT_NE(error.find("line 2 '20 jump 3 4'"), std::string::npos) << error;
}

// The settings panel through its named buttons: the gear waits until the curtain has gone.
TEST_F(ScriptedTouch, AScriptOpensTheSettingsPanelByNameAndSwitchesSoundOff) {
    // The frame in which the gear becomes free is not known beforehand, so the later lines use +
    // offsets instead of fixed frames. The last await proves that the gear can be reached again
    // once the panel has closed; otherwise Run would not return 0.
    auto session = Session(
        "1 await OnClickOnSettings 1200\n"
        "+0 tap OnClickOnSettings\n"
        "+1 await Panel/soundButton\n"
        "+30 tap soundButton\n"
        "+10 tap Panel/HideSettingsButton\n"
        "+2 await OnClickOnSettings 10\n",
        1500);
    ASSERT_EQ(session->Start(), "");
    EXPECT_EQ(session->Run(), 0) << session->runError();
    EXPECT_FALSE(SLS::Data().SettingsData.SoundEnabled.Value());
    EXPECT_FALSE(MenuUI::Instance()->settingsUI->content->activeSelf());
}

struct StoppedRun {
    const char* script;
    const char* message;
};

// ScriptedTouch is already a gtest Test, so only the parameter interface is added to it.
class ScriptStopsTheRun : public ScriptedTouch, public ::testing::WithParamInterface<StoppedRun> {};

// A name that never shows stops the run at the line that needs it, with exit code 3.
TEST_P(ScriptStopsTheRun, WithExitCode3NamingTheLine) {
    auto session = Session(GetParam().script, 3000);
    ASSERT_EQ(session->Start(), "");
    EXPECT_EQ(session->Run(), 3);
    EXPECT_EQ(session->runError(), GetParam().message);
    // Ending short of the 3000 frames shows that the script stopped the run, not the frame limit.
    EXPECT_LT(session->framesRun(), 3000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptStopsTheRun,
    ::testing::Values(StoppedRun{"1 await OnClickOnSettings 1200\n+0 tap NoSuchButton\n",
                                 "script line 2 '+0 tap NoSuchButton': no active object matches 'NoSuchButton'"},
                      StoppedRun{"# the panel is closed\n600 await soundButton|vibrationButton 60\n",
                                 "script line 2 '600 await soundButton|vibrationButton 60': 'soundButton|vibrationButton' did "
                                 "not appear within 60 frames"}));

// The program itself: exit code 2 and one line for a script it cannot read, 3 for a name that never shows.
TEST_F(ScriptedTouch, TheProgramExitsWith2ForABadLineAnd3ForAMissingName) {
    const std::string saveDir = testing::TempDir() + "bb-script-program";
    const std::string path = testing::TempDir() + "/program.script";
    std::ofstream(path) << "5 tap Panel//HideSettingsButton\n";
    // No frame limit is needed here: the script is refused before any of it is played.
    const auto bad = testsupport::GameProgram::Run({"--headless", "--save-dir", saveDir, "--script", path});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, "barrel-brawl: " + path +
                           ": script line 1 '5 tap Panel//HideSettingsButton': 'Panel//HideSettingsButton' has an empty "
                           "name between '/' or '|'\n");

    // Opening the file again truncates it, so this script replaces the first one.
    std::ofstream(path) << "5 await Nowhere 20\n";
    const auto missing = testsupport::GameProgram::Run({"--headless", "--save-dir", saveDir, "--script", path, "--frames", "600"});
    EXPECT_EQ(missing.exitCode, 3);
    // Searched for, not compared whole, so other error output from a run that got as far as
    // playing does not matter.
    EXPECT_NE(missing.err.find("barrel-brawl: script line 1 '5 await Nowhere 20': 'Nowhere' did not appear within 20 frames\n"),
              std::string::npos)
        << missing.err;
}

}  // namespace
