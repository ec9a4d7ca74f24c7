#include <gtest/gtest.h>

#include "arena/PassiveUI.h"
#include "foundation/MenuUI.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Rgb;

bool Gold(Rgb c) { return c.r > 230 && c.g > 170 && c.g < 225 && c.b < 110; }
bool Navy(Rgb c) { return c.r < 50 && c.g < 60 && c.b > 60 && c.b < 110; }

class PassiveScreenshotTest : public testsupport::WindowedGameTest {};

// The passive track after a win of 120 points: the title plate, the rating line risen past two
// milestone blocks in gold, the opened couples' cards beside them and the locked ones above.
TEST_F(PassiveScreenshotTest, TheTrackShowsItsRisenLineAndCards) {
    if (!OpenWindow("passive-track.png")) return;
    ASSERT_TRUE(ReachTheMergeLevel(60 * 3)) << ActiveSceneName();
    ASSERT_TRUE(MenuUI::Instance() && MenuUI::Instance()->passiveUI);
    PassiveUI* screen = MenuUI::Instance()->passiveUI.Get();
    screen->SetRewardText(120);
    screen->Show(120);
    StepFrames(60 * 4);  // faded in, the line has grown
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    EXPECT_GT(image.Count({165, 55, 40, 40}, [](Rgb c) { return c.r > 230 && c.g > 150 && c.g < 205 && c.b < 90; }), 1400)
        << "the title plate, left of its title";
    EXPECT_GT(image.Count({15, 800, 20, 100}, Navy), 1900) << "the screen's backdrop";
    EXPECT_GT(image.Count({270, 760, 8, 100}, Gold), 700) << "the line above the track's start";
    EXPECT_EQ(image.Count({270, 400, 8, 60}, Gold), 0) << "the line ends below the locked couple at 150";
    EXPECT_GT(image.Count({270, 400, 8, 60}, [](Rgb c) { return c.b > c.r + 40 && c.b < 160; }), 400) << "the bare track";
    const auto pale = [](Rgb c) { return c.r > 185 && c.r == c.g && c.g == c.b; };
    EXPECT_GT(image.Count({133, 725, 120, 10}, pale), 900) << "an opened Common card";
    EXPECT_GT(image.Count({60, 395, 40, 10}, [](Rgb c) { return c.g > c.r + 30 && c.g > c.b + 20 && c.g < 140; }), 300)
        << "a locked Uncommon card under its veil";
}

}  // namespace
