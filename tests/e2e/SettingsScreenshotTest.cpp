#include <gtest/gtest.h>

#include "foundation/MenuUI.h"
#include "foundation/SettingsUI.h"
#include "support/TutorialsOver.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Rgb;

class SettingsScreenshotTest : public testsupport::WindowedGameTest {};

// The open settings panel over the merge level: its pale rounded frame, the orange title plate,
// the green switch of the sound (on for a new player) and the grey one of the vibration (off).
TEST_F(SettingsScreenshotTest, TheOpenPanelShowsItsFrameTitleAndSwitches) {
    if (!OpenWindow("settings-screen.png")) return;
    session->store().SetString("FTUEData", testsupport::kTutorialsOver);
    ASSERT_TRUE(ReachTheMergeLevel(60 * 3)) << ActiveSceneName();
    ASSERT_TRUE(MenuUI::Instance() && MenuUI::Instance()->settingsUI);
    MenuUI::Instance()->settingsUI->OnClickOnSettings();
    StepFrames(60);  // the panel has popped in
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    const auto cream = [](Rgb c) { return c.r > 220 && c.g > 210 && c.b > 190 && c.b < c.r - 10; };
    EXPECT_GT(image.Count({70, 450, 30, 60}, cream), 1200) << "the panel's frame beside the rows";
    EXPECT_GT(image.Count({270, 110, 180, 40}, [](Rgb c) { return c.r > 220 && c.g > 140 && c.g < 200 && c.b < 90; }), 800)
        << "the title plate";
    EXPECT_GT(image.Count({378, 200, 70, 30}, [](Rgb c) { return c.g > 170 && c.r < 120 && c.b < 130; }), 300)
        << "the sound switch, on";
    EXPECT_GT(image.Count({378, 265, 70, 30}, [](Rgb c) { return c.r > 130 && c.r < 190 && c.b > c.r && c.b - c.r < 40; }),
              200)
        << "the vibration switch, off";
}

}  // namespace
