#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/store/MemoryStore.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Rgb;

class ScreenshotTest : public testsupport::WindowedGameTest {};

TEST_F(ScreenshotTest, WindowShowsTheMergeLevelFloorPropsAndSky) {
    if (!OpenWindow("merge-level.png")) return;
    // fixed steps until the merge level is active and its curtain has opened, then quit: the
    // program writes the last frame shown
    ASSERT_TRUE(ReachTheMergeLevel(60 * 3)) << ActiveSceneName();
    // at rest the level is mended where something moves, not drawn again (but for the frames the
    // tutorial's tapping hand joins or leaves the still picture): the picture below shows what
    // those frames left
    const auto* renderer = session->engine().GetSystem<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    const std::size_t models = engine::FindObjectsOfType<engine::MeshRenderer>().size();
    int drawnAgain = 0;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames(1);
        drawnAgain += static_cast<std::size_t>(renderer->drawCallsLastFrame()) >= models / 2 ? 1 : 0;
    }
    EXPECT_LE(drawnAgain, 12) << "of 120 frames at rest, with " << models << " models";
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);

    // not blank: smooth lighting gives many shades
    EXPECT_GT(image.Shades(4), 200u);

    // the pale green floor round the barrel and beside the shelf
    ExpectFloorAt(image, {{60, 450}, {120, 520}, {40, 820}});
    // the sky's gradient above the backdrop: blue over red
    const Rgb sky = image.At(270, 5);
    EXPECT_GT(sky.b, sky.r + 30);
    // the lit props: the orange crate and the blue ball
    EXPECT_TRUE(image.Any([](Rgb c) { return c.r > 200 && c.g > 110 && c.g < 200 && c.b < 120; }));
    EXPECT_TRUE(image.Any([](Rgb c) { return c.b > 200 && c.r < 140; }));
}

TEST_F(ScreenshotTest, AHeadlessRunHasNoWindowToShootAndSaysSo) {
    // the command line refuses the pair at once
    EXPECT_EQ(ParseCommandLine({"--headless", "--frames", "2", "--screenshot", "never.png"}).error,
              "option --screenshot needs a window, so it cannot go with --headless");
    EXPECT_NE(ParseCommandLine({"--screenshot"}).error, "");

    // a session made in code with both still ends saying it took no picture
    GameOptions options;
    options.headless = true;
    options.frames = 2;
    options.screenshot = "never.png";
    options.saveDir = save.path();
    {
        GameSession headless(options, std::make_unique<engine::MemoryStore>());
        ASSERT_EQ(headless.Start(), "");
        EXPECT_EQ(headless.Run(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists("never.png"));
}

}  // namespace
