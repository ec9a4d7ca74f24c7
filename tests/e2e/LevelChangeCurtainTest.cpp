#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "foundation/FaderBlackScreenAnimation.h"
#include "foundation/FaderBottleAnimation.h"
#include "foundation/GameC.h"
#include "foundation/SceneFaderContoller.h"
#include "scenes/SceneCurtain.h"

namespace {

using Key = LevelsController::LevelKeyData;
constexpr double kFrame = 1.0 / 60.0;

// The headless game with one of the two curtains; notes the frame of each level event and
// whether the curtain covered the screen when the old level went.
class LevelChangeCurtain : public ::testing::TestWithParam<CurtainAnimation> {
protected:
    struct Road {
        std::optional<int> showFade, startLoading, loaded, opened;
        bool coveredWhenLoadingStarted = false;
        std::string levelLoaded;
    };

    std::unique_ptr<GameSession> session;
    SceneFaderContoller* curtain = nullptr;
    int startFrame = 0;  // the main scene's first frame
    Road road;

    void SetUp() override {
        mainSceneCurtain = GetParam();
        GameOptions options;
        options.headless = true;
        session = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
        ASSERT_EQ(session->Start(), "");
        // the boot scene hands over to the main scene, whose controller starts the road
        for (int i = 0; i < 60 * 20 && !GameC::Instance(); ++i) session->Step();
        GameC* game = GameC::Instance();
        ASSERT_NE(game, nullptr);
        startFrame = Frame();
        curtain = engine::FindObjectOfType<SceneFaderContoller>();
        ASSERT_NE(curtain, nullptr);
        game->OnShowFadeUI.Add([this] { road.showFade = Frame(); });
        game->OnLevelStartLoading.Add([this](int) {
            road.startLoading = Frame();
            road.coveredWhenLoadingStarted = Covered();
        });
        game->OnLevelLoaded.Add([this](int) {
            road.loaded = Frame();
            auto& scenes = session->engine().scenes();
            road.levelLoaded = scenes.GetSceneAt(scenes.sceneCount() - 1)->name();
        });
    }
    void TearDown() override { mainSceneCurtain = CurtainAnimation::Bottle; }

    int Frame() const { return session->engine().time().frameCount; }
    bool Blocked() const { return curtain->canvasGroup->blocksRaycasts; }

    // whether the curtain's picture covers the screen right now
    bool Covered() const {
        if (auto* bottles = engine::FindObjectOfType<FaderBottleAnimation>()) {
            for (const auto& b : bottles->bottle)
                if (b->alpha < 1.0f || b->transform()->localScale().x < 10.0f) return false;
            return true;
        }
        auto* black = engine::FindObjectOfType<FaderBlackScreenAnimation>();
        return black && black->fadeImage->color.a == 1.0f;
    }

    // Steps until the curtain has opened after a level change (at most `limit` seconds),
    // checking every frame of the change that input stays blocked.
    void RunLevelChange(double limit = 8.0) {
        for (int i = 0; i < limit * 60; ++i) {
            session->Step();
            if (road.showFade && !road.opened) {
                if (!Blocked()) road.opened = Frame();
                if (!road.loaded) {
                    ASSERT_TRUE(Blocked()) << "input reached the game while the level changed";
                }
            }
            if (road.opened) return;
        }
    }

    double Between(const std::optional<int>& from, const std::optional<int>& to) const {
        EXPECT_TRUE(from && to);
        return from && to ? (*to - *from) * kFrame : -1.0;
    }
    // the closing's length: 1.5 times the longest bottle time, or at once for the black screen
    double ClosingTime() const { return GetParam() == CurtainAnimation::Bottle ? 1.5 : 0.0; }
    double OpeningTime() const { return GetParam() == CurtainAnimation::Bottle ? 1.5 : 0.5; }
};

TEST_P(LevelChangeCurtain, TheFirstLevelLoadsBehindTheCurtainWhichOpensOneSecondLater) {
    EXPECT_TRUE(Blocked());  // the game starts behind a closed curtain
    RunLevelChange();
    EXPECT_NEAR((*road.showFade - startFrame) * kFrame, 0.5, 1.5 * kFrame);
    EXPECT_NEAR(Between(road.showFade, road.startLoading), ClosingTime(), 1.5 * kFrame);
    EXPECT_TRUE(road.coveredWhenLoadingStarted);
    EXPECT_EQ(road.levelLoaded, "Merge");
    EXPECT_NEAR(Between(road.loaded, road.opened), 1.0 + OpeningTime(), 1.5 * kFrame);
}

TEST_P(LevelChangeCurtain, LaterLevelChangesOpenAsSoonAsTheLevelHasLoaded) {
    RunLevelChange();
    road = {};
    GameC::Instance()->LoadLevel(Key::BattleLevel);
    RunLevelChange();
    EXPECT_NEAR(Between(road.showFade, road.startLoading), ClosingTime(), 1.5 * kFrame);
    EXPECT_TRUE(road.coveredWhenLoadingStarted);
    EXPECT_EQ(road.levelLoaded, "Battle");
    EXPECT_NEAR(Between(road.loaded, road.opened), OpeningTime(), 1.5 * kFrame);
}

TEST_P(LevelChangeCurtain, ALevelAskedForWhileTheFirstOpeningWaitsStillLoads) {
    for (int i = 0; i < 600 && !road.loaded; ++i) session->Step();
    ASSERT_TRUE(road.loaded);
    for (int i = 0; i < 30; ++i) session->Step();  // inside the 1 s before the first opening
    road = {};
    GameC::Instance()->LoadLevel(Key::BattleLevel);
    RunLevelChange();
    EXPECT_EQ(road.levelLoaded, "Battle");
    EXPECT_TRUE(road.coveredWhenLoadingStarted);
    EXPECT_TRUE(road.opened);
}

TEST_P(LevelChangeCurtain, ALevelAskedForWhileTheCurtainOpensStillLoadsBehindIt) {
    RunLevelChange();
    road = {};
    GameC::Instance()->LoadLevel(Key::BattleLevel);
    for (int i = 0; i < 600 && !road.loaded; ++i) session->Step();
    for (int i = 0; i < 12; ++i) session->Step();  // the curtain is opening now
    ASSERT_TRUE(Blocked());
    road = {};
    GameC::Instance()->LoadLevel(Key::MergeLevel);
    RunLevelChange();
    EXPECT_EQ(road.levelLoaded, "Merge");
    EXPECT_TRUE(road.coveredWhenLoadingStarted);
    EXPECT_NEAR(Between(road.loaded, road.opened), OpeningTime(), 1.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(BothCurtains, LevelChangeCurtain,
                         ::testing::Values(CurtainAnimation::Bottle, CurtainAnimation::BlackScreen),
                         [](const auto& info) {
                             return info.param == CurtainAnimation::Bottle ? std::string("Bottle")
                                                                           : std::string("BlackScreen");
                         });

}  // namespace
