#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "foundation/SaveLoadSystem.h"
#include "support/WindowedGameTest.h"

namespace {

class ScriptedWindow : public testsupport::WindowedGameTest {};

// A script counts frames, so in a window the game steps by a fixed 1/60 s as it does headless,
// and named targets are found on the window's pixels.
TEST_F(ScriptedWindow, AScriptedWindowRunsAtTheFixedStepAndTapsByName) {
    const std::string script = save.File("window.script");
    std::ofstream(script) << "1 await OnClickOnSettings 1200\n+0 tap OnClickOnSettings\n+1 await soundButton\n+30 tap soundButton\n";
    constexpr int kFrames = 540;
    if (!OpenWindow("", [&](GameOptions& options) {
            options.script = script;
            options.frames = kFrames;
        }))
        return;
    EXPECT_EQ(session->Run(), 0) << session->runError();
    EXPECT_EQ(session->engine().time().frameCount, kFrames);
    // a clock-paced frame is never exactly 1/60 s long
    EXPECT_EQ(session->engine().time().unscaledDeltaTime, static_cast<float>(1.0 / 60.0));
    EXPECT_NEAR(session->engine().time().unscaledTime, kFrames / 60.0, 1e-6);
    EXPECT_FALSE(SLS::Data().SettingsData.SoundEnabled.Value());
}

}  // namespace
