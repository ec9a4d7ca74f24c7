#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "foundation/SaveLoadSystem.h"
#include "support/EngineFixture.h"
#include "support/FlakyStore.h"

namespace {

// The save system on a store that counts its commits; a level is a registered empty scene.
class SaveLoadSystemTest : public testsupport::EngineTest {
protected:
    testsupport::FlakyStore store;
    SaveLoadSystem* system = nullptr;

    SaveLoadSystemTest() {
        engine::SetPrefs(&store);
        engine.scenes().RegisterScene("Level", 1, [](engine::Scene&) {});
        system = engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
        Frames(1);
    }
    ~SaveLoadSystemTest() override { engine::SetPrefs(nullptr); }

    void Change(int coins) { SLS::Data().GameData.Coins.SetValue(coins); }
    int ToastsInLog() {
        const auto lines = engine::Log::Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(),
                                           std::string("[Error] toast: ") + SaveLoadSystem::kSaveFailedTip));
    }
};

TEST_F(SaveLoadSystemTest, CommitsEveryFewSecondsOnlyWhileSomethingChanged) {
    Seconds(10);
    EXPECT_EQ(store.commits, 0) << "nothing changed, nothing to commit";
    Change(5);
    Seconds(system->commitInterval + 0.1);
    EXPECT_EQ(store.commits, 1);
    EXPECT_FALSE(store.HasUnsavedChanges());
    // many changes within one interval are one commit
    for (int coins = 6; coins < 30; ++coins) {
        Change(coins);
        Frames(1);
    }
    Seconds(system->commitInterval);
    EXPECT_EQ(store.commits, 2);
}

TEST_F(SaveLoadSystemTest, ALevelChangeCommitsAtOnce) {
    Change(5);
    engine.scenes().LoadScene("Level", engine::LoadSceneMode::Additive);
    Frames(1);
    EXPECT_EQ(store.commits, 1);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

// A failing commit keeps the writes, is told once while saving fails, and is tried again.
TEST_F(SaveLoadSystemTest, AFailedCommitIsToldOnceAndTriedAgainUntilItHolds) {
    engine::Log::ClearCaptured();
    store.failing = true;
    Change(5);
    Seconds(system->commitInterval * 3 + 0.1);
    EXPECT_EQ(store.commits, 3);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(ToastsInLog(), 1);

    store.failing = false;
    Seconds(system->commitInterval + 0.1);
    EXPECT_EQ(store.commits, 4);
    EXPECT_FALSE(store.HasUnsavedChanges());

    // failing again is told again
    store.failing = true;
    Change(6);
    Seconds(system->commitInterval + 0.1);
    EXPECT_EQ(ToastsInLog(), 2);
}

}  // namespace
