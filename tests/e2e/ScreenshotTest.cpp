#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "support/PngReader.h"
#include "support/VirtualDisplay.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const testsupport::PngImage& image, int x, int y) {
    const uint32_t p = image.Pixel(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
}

// somewhere in the picture, a pixel the test accepts
template <class Pred>
bool AnyPixel(const testsupport::PngImage& image, Pred pred) {
    for (int y = 0; y < image.height; y += 2)
        for (int x = 0; x < image.width; x += 2)
            if (pred(At(image, x, y))) return true;
    return false;
}

std::filesystem::path ScreenshotFolder() {
    // kept after the run so a person can look at it
    const auto folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(ScreenshotTest, WindowShowsTheMergeLevelFloorPropsAndSky) {
    testsupport::VirtualDisplay display;
    if (!display.ok()) GTEST_SKIP() << display.error();
    const std::filesystem::path shot = ScreenshotFolder() / "merge-level.png";
    std::filesystem::remove(shot);

    GameOptions options;
    options.headless = false;
    options.screenshot = shot.string();
    const auto saveDir = std::filesystem::temp_directory_path() / ("bb-screenshot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(saveDir);
    options.saveDir = saveDir.string();
    {
        GameSession session(options, std::make_unique<engine::MemoryStore>());
        std::string error;
        {
            testsupport::LeakCheckPause pause;
            error = session.Start();
        }
        if (!error.empty()) GTEST_SKIP() << "no OpenGL window: " << error;
        // fixed steps until the merge level is active and its curtain has opened, then quit: the
        // program writes the last frame shown
        auto& scenes = session.engine().scenes();
        for (int frame = 0; frame < 60 * 30 && scenes.GetActiveScene()->name() != "Merge"; ++frame) session.Step();
        ASSERT_EQ(scenes.GetActiveScene()->name(), "Merge");
        for (int frame = 0; frame < 60 * 3; ++frame) session.Step();
        session.engine().RequestQuit();
        ASSERT_EQ(session.Run(), 0);
    }
    std::filesystem::remove_all(saveDir);

    const testsupport::PngImage image = testsupport::ReadPng(shot.string());
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);

    // not blank: smooth lighting gives many shades
    std::set<uint32_t> shades;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4) shades.insert(image.Pixel(x, y));
    EXPECT_GT(shades.size(), 200u);

    // the pale green floor fills the lower middle of the view
    for (const auto& [x, y] : {std::pair{270, 800}, std::pair{270, 650}, std::pair{150, 900}}) {
        const Rgb floor = At(image, x, y);
        SCOPED_TRACE(std::to_string(floor.r) + "," + std::to_string(floor.g) + "," + std::to_string(floor.b));
        EXPECT_GT(floor.g, 150);
        EXPECT_GT(floor.g, floor.r);
        EXPECT_GE(floor.g, floor.b);
    }
    // the sky's gradient above the backdrop: blue over red
    const Rgb sky = At(image, 270, 5);
    EXPECT_GT(sky.b, sky.r + 30);
    // the lit props: the orange crate and the blue ball
    EXPECT_TRUE(AnyPixel(image, [](Rgb c) { return c.r > 200 && c.g > 110 && c.g < 200 && c.b < 120; }));
    EXPECT_TRUE(AnyPixel(image, [](Rgb c) { return c.b > 200 && c.r < 140; }));
}

TEST(ScreenshotTest, AHeadlessRunHasNoWindowToShootAndSaysSo) {
    const ParsedCommandLine parsed = ParseCommandLine({"--headless", "--frames", "2", "--screenshot", "never.png"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.screenshot, "never.png");
    EXPECT_NE(ParseCommandLine({"--screenshot"}).error, "");

    GameOptions options = parsed.options;
    const auto saveDir = std::filesystem::temp_directory_path() / ("bb-no-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(saveDir);
    options.saveDir = saveDir.string();
    {
        GameSession session(options, std::make_unique<engine::MemoryStore>());
        ASSERT_EQ(session.Start(), "");
        EXPECT_EQ(session.Run(), 1);
    }
    EXPECT_FALSE(std::filesystem::exists("never.png"));
    std::filesystem::remove_all(saveDir);
}

}  // namespace
