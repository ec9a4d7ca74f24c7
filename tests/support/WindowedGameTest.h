#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "app/GameSession.h"
#include "support/PngReader.h"
#include "support/VirtualDisplay.h"
#include "unit/platform/TempFolder.h"

namespace testsupport {

// The game in a real window on a private display, stepped frame by frame. The picture of its last
// frame goes to the build's screenshots/ folder, kept after the run so a person can look at it.
// Tests skip where there is no display or no OpenGL window.
class WindowedGameTest : public ::testing::Test {
protected:
    TempFolder save;  // shared by every window the test opens
    std::unique_ptr<GameSession> session;

    void TearDown() override;

    // Opens the game's window, closing an earlier one; `shotName` names the picture of the last
    // frame ("" for none), `configure` may change the options. False, the test skipped, when
    // there is no window.
    bool OpenWindow(const std::string& shotName, const std::function<void(GameOptions&)>& configure = {});
    void StepFrames(int count);
    // Steps until the merge level is the active scene (for at most 30 s), then `settleFrames`
    // more; false when it never became active.
    bool ReachTheMergeLevel(int settleFrames);
    std::string ActiveSceneName() const;
    // Asks the game to quit, runs it out (which writes the picture) and closes the window; the
    // program's exit code.
    int QuitAndRun();
    // The picture written by the last run.
    PngImage Screenshot() const { return ReadPng(shot_); }

    // The merge level's pale green floor shows at each point.
    static void ExpectFloorAt(const PngImage& image, std::initializer_list<std::pair<int, int>> points);

private:
    std::unique_ptr<VirtualDisplay> display_;
    std::string shot_;
};

}  // namespace testsupport
