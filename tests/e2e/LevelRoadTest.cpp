#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "foundation/GameC.h"

namespace {

using Key = LevelsController::LevelKeyData;

class LevelRoad : public ::testing::Test {
protected:
    std::unique_ptr<GameSession> session;
    std::vector<std::string> events;

    void SetUp() override {
        GameOptions options;
        options.headless = true;
        session = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
        ASSERT_EQ(session->Start(), "");
        GameC* game = GameC::Instance();
        ASSERT_NE(game, nullptr);
        game->OnShowFadeUI.Add([this] { events.push_back("ShowFade"); });
        game->OnLevelStartLoading.Add([this](int arg) { events.push_back("StartLoading(" + std::to_string(arg) + ")"); });
        game->OnLevelLoaded.Add([this](int arg) { events.push_back("Loaded(" + std::to_string(arg) + ") " + Scenes()); });
    }

    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) session->Step();
    }
    std::string Scenes() {
        std::string names;
        auto& sm = session->engine().scenes();
        for (int i = 0; i < sm.sceneCount(); ++i) names += (i ? "," : "") + sm.GetSceneAt(i)->name();
        return names;
    }
};

TEST_F(LevelRoad, GameOpensInTheMergeLevelAndEventsCarryZero) {
    RunSeconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"ShowFade", "StartLoading(0)", "Loaded(0) Main,Merge"}));
    EXPECT_EQ(session->engine().scenes().GetActiveScene()->name(), "Merge");
}

TEST_F(LevelRoad, BattleAndItsEnvironmentBothGoBeforeTheMergeLevelLoads) {
    RunSeconds(3);
    GameC::Instance()->LoadLevel(Key::BattleLevel);
    RunSeconds(3);
    LevelsController::Instance()->LoadEnvironment(Key::BattleEnvironment_2);
    RunSeconds(1);
    EXPECT_EQ(Scenes(), "Main,Battle,BattleEnvironment_2");
    EXPECT_EQ(session->engine().scenes().GetActiveScene()->name(), "BattleEnvironment_2");
    events.clear();
    GameC::Instance()->LoadLevel(Key::MergeLevel);
    RunSeconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"ShowFade", "StartLoading(0)", "Loaded(0) Main,Merge"}));
}

TEST_F(LevelRoad, UnknownKeyKeepsTheLevelAndASecondRequestWhileLoadingIsIgnored) {
    RunSeconds(3);
    events.clear();
    GameC::Instance()->LoadLevel(static_cast<Key>(77));
    RunSeconds(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Scenes(), "Main,Merge");

    GameC::Instance()->LoadLevel(Key::BattleLevel);
    GameC::Instance()->LoadLevel(Key::ArenaBattleLevel);
    RunSeconds(3);
    EXPECT_EQ(Scenes(), "Main,Battle");
    GameC::Instance()->LoadLevel(Key::ArenaBattleLevel);  // accepted again once loaded
    RunSeconds(3);
    EXPECT_EQ(Scenes(), "Main,ArenaBattle");
}

}  // namespace
