#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "foundation/FaderBottleAnimation.h"
#include "foundation/LoadingSceneController.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SceneFaderContoller.h"
#include "services/NativeAdManger.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Rgb;

bool Near(Rgb c, Rgb want, int tolerance = 28) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance && std::abs(c.b - want.b) <= tolerance;
}

// What a player sees while the game loads: the bottle curtain, the exit dialog over it, and the
// stand-in advertisement card. The pictures stay in the build's screenshots/ folder.
class LoadingScreenshot : public testsupport::WindowedGameTest {
protected:
    // a seeded run, so the curtain's random times repeat
    bool Open(const std::string& shot) {
        return OpenWindow(shot, [](GameOptions& options) { options.seed = 7; });
    }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 60 * 20) {
        for (int i = 0; i < maxFrames && !condition(); ++i) session->Step();
        return condition();
    }
    // the main scene has taken over behind its closed curtain
    static bool MainSceneBehindTheCurtain() { return engine::FindObjectOfType<SceneFaderContoller>() && SLS::Ready(); }
};

TEST_F(LoadingScreenshot, TheBootCurtainsBottlesPopUpAndGrow) {
    if (!Open("curtain-bottles.png")) return;
    const auto grown = [] {
        const auto* boot = engine::FindObjectOfType<LoadingSceneController>();
        if (!boot || !boot->fadeAnim) return false;
        float largest = 0.0f;
        for (const auto& b : boot->fadeAnim->bottle) largest = std::max(largest, b->transform()->localScale().x);
        return largest >= 1.2f;
    };
    ASSERT_TRUE(StepUntil(grown));
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    // the loading page's sky still shows between the bottles
    EXPECT_TRUE(Near(image.At(270, 940), {92, 168, 242}));
    // bottles of several colours, each with its red cap
    const Rgb colours[] = {{89, 217, 89}, {255, 199, 51}, {217, 89, 217}, {255, 128, 77}, {51, 158, 242}};
    const int shown = static_cast<int>(std::count_if(std::begin(colours), std::end(colours), [&](Rgb colour) {
        return image.Count({270, 480, 540, 960}, [&](Rgb c) { return Near(c, colour, 16); }) > 60;
    }));
    EXPECT_GE(shown, 3);
    EXPECT_TRUE(image.Any([](Rgb c) { return Near(c, {242, 77, 64}, 20); })) << "no cap";
}

TEST_F(LoadingScreenshot, TheClosedCurtainShowsTheLogoTheJarsAndTheLabelOnOneColour) {
    if (!Open("loading-curtain.png")) return;
    ASSERT_TRUE(StepUntil(MainSceneBehindTheCurtain));
    StepFrames(10);
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    // the last bottle's body covers the whole screen, corners included
    for (const auto& [x, y] : {std::pair{3, 3}, {536, 3}, {3, 956}, {536, 956}}) EXPECT_TRUE(Near(image.At(x, y), {51, 158, 242})) << x << "," << y;
    EXPECT_GT(image.Count({270, 365, 160, 160}, [](Rgb c) { return c.r > 220 && c.g > 170 && c.b < 110; }), 2000) << "the star logo";
    EXPECT_GT(image.Count({270, 640, 400, 20}, [](Rgb c) { return c.r > 235 && c.g > 235 && c.b > 235; }), 400) << "the jars' lids";
    EXPECT_GT(image.Count({270, 787, 140, 40}, [](Rgb c) { return c.r > 235 && c.g > 235 && c.b > 235; }), 150) << "the label";
}

TEST_F(LoadingScreenshot, TheExitDialogOpensOverTheLoadingCurtain) {
    if (!Open("exit-dialog-over-curtain.png")) return;
    ASSERT_TRUE(StepUntil(MainSceneBehindTheCurtain));
    engine::Input& input = *session->engine().GetSystem<engine::Input>();
    input.QueueKeyDown(engine::KeyCode::Escape);
    StepFrames(1);
    input.QueueKeyUp(engine::KeyCode::Escape);
    StepFrames(5);
    ASSERT_TRUE(NativeAdManger::Instance()->exitPanel->activeSelf());
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    // the curtain's blue, darkened by the dialog's shade
    const Rgb shaded = image.At(20, 20);
    EXPECT_TRUE(shaded.b > shaded.r + 30 && shaded.b < 160) << shaded.r << "," << shaded.g << "," << shaded.b;
    const auto cream = [](Rgb c) { return c.r > 235 && c.g > 225 && c.b > 195; };
    EXPECT_GT(image.Count({270, 420, 360, 40}, cream), 8000) << "the dialog's panel";
    EXPECT_GT(image.Count({270, 430, 300, 30}, [](Rgb c) { return c.r < 90 && c.g < 100 && c.b < 130; }), 400)
        << "the dark question";
    EXPECT_GT(image.Count({386, 542, 120, 40}, [](Rgb c) { return c.g > 160 && c.r < 120; }), 2000) << "继续游戏, green";
    EXPECT_GT(image.Count({154, 542, 120, 40}, [](Rgb c) { return c.r > 200 && c.g < 120; }), 2000) << "退出, red";
}

TEST_F(LoadingScreenshot, TheNativeAdvertisementIsACardMarkedAsAnAdvertisement) {
    if (!Open("advertisement-card.png")) return;
    ASSERT_TRUE(ReachTheMergeLevel(60 * 2)) << ActiveSceneName();
    NativeAdManger::Instance()->OpenNativeAd(0.0f);
    StepFrames(10);
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    // the card fills its place at the foot of the screen: white, a blue picture on the left, an
    // orange button on the right and the grey mark in its corner
    EXPECT_GT(image.Count({270, 815, 160, 10}, [](Rgb c) { return c.r > 245 && c.g > 245 && c.b > 245; }), 1200);
    EXPECT_GT(image.Count({104, 760, 60, 60}, [](Rgb c) { return Near(c, {79, 182, 255}); }), 800) << "the picture";
    EXPECT_GT(image.Count({454, 760, 80, 40}, [](Rgb c) { return Near(c, {255, 122, 47}); }), 1500) << "the button";
    EXPECT_GT(image.Count({468, 701, 40, 20}, [](Rgb c) { return c.r > 100 && c.r < 170 && std::abs(c.r - c.b) < 12; }), 150)
        << "the 广告 mark";
}

}  // namespace
