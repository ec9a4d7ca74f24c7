/*
 * Sends the game from level to level and checks which events fire, in which order, and which
 * scenes are loaded afterwards. The fixture waits for GameC to exist and then subscribes to its
 * three level events, which all write into one list of strings. A test asks for levels, lets the
 * game run for some seconds and compares the whole list, so an extra event fails it as surely as a
 * missing one. Tests that look at a later change clear the list first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/GameC.h"
#include "support/GameSessionFixture.h"

namespace {

using Key = LevelsController::LevelKeyData;

class LevelRoad : public testsupport::GameSessionTest {
protected:
    std::vector<std::string> events;

    void SetUp() override {
        StartGame();
        // the boot scene hands over to the main scene, whose controller then opens the merge level
        ASSERT_TRUE(RunUntil([] { return GameC::Instance() != nullptr; }));
        GameC* game = GameC::Instance();
        // Subscribed before the opening level change begins, or its first events would be missing
        // from the list.
        game->OnShowFadeUI.Add([this] { events.push_back("ShowFade"); });
        game->OnLevelStartLoading.Add([this](int arg) { events.push_back("StartLoading(" + std::to_string(arg) + ")"); });
        // The scenes are read while the event fires, so the entry shows whether the old level had
        // already gone by then.
        game->OnLevelLoaded.Add([this](int arg) { events.push_back("Loaded(" + std::to_string(arg) + ") " + Scenes()); });
    }

    // Loaded scenes in the manager's order, joined by commas, such as
    // "Main,Battle,BattleEnvironment_1".
    std::string Scenes() {
        std::string names;
        auto& sm = session->engine().scenes();
        for (int i = 0; i < sm.sceneCount(); ++i) names += (i ? "," : "") + sm.GetSceneAt(i)->name();
        return names;
    }
};

// The events carry 0 for other levels too, so only the scene names tell one level from another.
TEST_F(LevelRoad, GameOpensInTheMergeLevelAndEventsCarryZero) {
    RunSeconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"ShowFade", "StartLoading(0)", "Loaded(0) Main,Merge"}));
    EXPECT_EQ(ActiveSceneName(), "Merge");
}

TEST_F(LevelRoad, BattleAndItsEnvironmentBothGoBeforeTheMergeLevelLoads) {
    RunSeconds(3);
    // the battle level brings the environment of the current league, the first one for a new player
    GameC::Instance()->LoadLevel(Key::BattleLevel);
    RunSeconds(3);
    EXPECT_EQ(Scenes(), "Main,Battle,BattleEnvironment_1");
    // The environment is the active scene, not the battle scene loaded with it.
    EXPECT_EQ(ActiveSceneName(), "BattleEnvironment_1");
    events.clear();
    GameC::Instance()->LoadLevel(Key::MergeLevel);
    RunSeconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"ShowFade", "StartLoading(0)", "Loaded(0) Main,Merge"}));
}

TEST_F(LevelRoad, UnknownKeyKeepsTheLevel) {
    RunSeconds(3);
    events.clear();
    GameC::Instance()->LoadLevel(static_cast<Key>(77));
    RunSeconds(1);
    // Not even ShowFade: an unknown key is turned away before the curtain moves.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Scenes(), "Main,Merge");
}

// No frame runs between the three requests. The unknown key neither cancels the change nor
// replaces its target, the last valid key wins, and the curtain closes just once.
TEST_F(LevelRoad, TheNewestRequestBeforeTheCurtainClosesIsLoadedOnce) {
    RunSeconds(3);
    events.clear();
    GameC::Instance()->LoadLevel(Key::BattleLevel);
    GameC::Instance()->LoadLevel(static_cast<Key>(77));  // unknown: the change goes on
    GameC::Instance()->LoadLevel(Key::ArenaBattleLevel);
    RunSeconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"ShowFade", "StartLoading(0)", "Loaded(0) Main,ArenaBattle"}));
    GameC::Instance()->LoadLevel(Key::MergeLevel);  // accepted again once loaded
    RunSeconds(3);
    EXPECT_EQ(Scenes(), "Main,Merge");
}

// A level whose loading has begun is finished first. Of the requests made meanwhile only the
// newest is kept: Merge replaces Battle, which never shows up in the events, and gets a full round
// of its own.
TEST_F(LevelRoad, ARequestWhileALevelLoadsFollowsIt) {
    RunSeconds(3);
    GameC* game = GameC::Instance();
    bool loadingBegan = false;
    game->OnLevelStartLoading.Add([&](int) { loadingBegan = true; });
    events.clear();
    game->LoadLevel(Key::ArenaBattleLevel);
    ASSERT_TRUE(RunUntil([&] { return loadingBegan; }));
    game->LoadLevel(Key::BattleLevel);
    game->LoadLevel(Key::MergeLevel);
    // Time for two level changes, one after the other.
    RunSeconds(6);
    EXPECT_EQ(events, (std::vector<std::string>{"ShowFade", "StartLoading(0)", "Loaded(0) Main,ArenaBattle", "ShowFade",
                                                "StartLoading(0)", "Loaded(0) Main,Merge"}));
    EXPECT_EQ(ActiveSceneName(), "Merge");
}

}  // namespace
