#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Text.h"
#include "foundation/CoinsUI.h"
#include "foundation/LevelUI.h"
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

// A rectangle of the picture in pixels from the top left, with its centre and size.
struct Area {
    int x, y, width, height;
};

int CountPixels(const testsupport::PngImage& image, Area area, const std::function<bool(Rgb)>& pred) {
    int count = 0;
    for (int y = area.y - area.height / 2; y < area.y + area.height / 2; ++y)
        for (int x = area.x - area.width / 2; x < area.x + area.width / 2; ++x)
            if (pred(At(image, x, y))) ++count;
    return count;
}

bool White(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }
bool Dark(Rgb c) { return c.r < 90 && c.g < 100 && c.b < 130; }

std::filesystem::path ScreenshotFolder() {
    // kept after the run so a person can look at it
    const auto folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

// The main scene's screens over the merge level: the level and coin labels at the top, the tap
// hint in Chinese, and the 3D floor under them.
TEST(MainSceneScreenshotTest, LabelsAndTapHintAreDrawnOverTheFloor) {
    testsupport::VirtualDisplay display;
    if (!display.ok()) GTEST_SKIP() << display.error();
    const std::filesystem::path shot = ScreenshotFolder() / "main-scene-screens.png";
    std::filesystem::remove(shot);

    GameOptions options;
    options.headless = false;
    const auto saveDir = std::filesystem::temp_directory_path() / ("bb-main-screens-" + std::to_string(::getpid()));
    std::filesystem::create_directories(saveDir);
    options.saveDir = saveDir.string();
    {
        // an earlier window that drew the interface's sprites and letters: the shared textures
        // must show again in the next window's context
        GameSession earlier(options, std::make_unique<engine::MemoryStore>());
        std::string error;
        {
            testsupport::LeakCheckPause pause;
            error = earlier.Start();
        }
        if (!error.empty()) GTEST_SKIP() << "no OpenGL window: " << error;
        for (int frame = 0; frame < 30; ++frame) earlier.Step();
    }
    options.screenshot = shot.string();
    {
        GameSession session(options, std::make_unique<engine::MemoryStore>());
        std::string error;
        {
            testsupport::LeakCheckPause pause;
            error = session.Start();
        }
        if (!error.empty()) GTEST_SKIP() << "no OpenGL window: " << error;
        auto& scenes = session.engine().scenes();
        for (int frame = 0; frame < 60 * 30 && scenes.GetActiveScene()->name() != "Merge"; ++frame) session.Step();
        ASSERT_EQ(scenes.GetActiveScene()->name(), "Merge");
        for (int frame = 0; frame < 60 * 3; ++frame) session.Step();

        // a new save: level 1, no coins
        auto* level = engine::FindObjectOfType<Harlix::UI::LevelUI>();
        auto* coins = engine::FindObjectOfType<Harlix::UI::CoinsUI>();
        ASSERT_TRUE(level && level->levelText && coins && coins->coinsText);
        EXPECT_EQ(level->levelText->text, "Level 1");
        EXPECT_EQ(coins->coinsText->text, "0");
        session.engine().RequestQuit();
        ASSERT_EQ(session.Run(), 0);
    }
    std::filesystem::remove_all(saveDir);

    const testsupport::PngImage image = testsupport::ReadPng(shot.string());
    ASSERT_TRUE(image.ok) << image.error;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);

    // the labels' letters: white strokes with dark outlines on their plates
    const Area levelLabel{270, 67, 200, 50};
    const Area coinsLabel{100, 67, 90, 46};
    EXPECT_GT(CountPixels(image, levelLabel, White), 150);
    EXPECT_GT(CountPixels(image, levelLabel, Dark), 100);
    EXPECT_GT(CountPixels(image, coinsLabel, White), 30);
    // the coin icon beside its number
    EXPECT_GT(CountPixels(image, {32, 67, 40, 40}, [](Rgb c) { return c.r > 200 && c.g > 140 && c.b < 110; }), 50);
    // the tap hint's dark Chinese letters on its pale plate
    const Area hint{300, 576, 260, 50};
    EXPECT_GT(CountPixels(image, hint, Dark), 200);
    EXPECT_GT(CountPixels(image, hint, [](Rgb c) { return c.r > 220 && c.g > 210 && c.b > 180; }), 1000);

    // the pale green floor below the screens
    for (const auto& [x, y] : {std::pair{270, 800}, std::pair{150, 900}}) {
        const Rgb floor = At(image, x, y);
        SCOPED_TRACE(std::to_string(floor.r) + "," + std::to_string(floor.g) + "," + std::to_string(floor.b));
        EXPECT_GT(floor.g, 150);
        EXPECT_GT(floor.g, floor.r);
        EXPECT_GE(floor.g, floor.b);
    }
}

}  // namespace
