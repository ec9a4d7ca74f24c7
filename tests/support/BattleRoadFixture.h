#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "battle/BattleLevelController.h"
#include "battle/CharacterChoiceUIController.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameC.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "progression/LoseUI.h"
#include "progression/WinUI.h"
#include "support/NamedTaps.h"
#include "support/PaintEachFrame.h"
#include "support/StoredCollection.h"
#include "unit/platform/TempFolder.h"

namespace testsupport {

struct BattleOutcome {
    bool won = false;
    nlohmann::json store;
    std::vector<std::string> analytics, statistics;
};

// A headless game booted from a stored collection into the merge level, and one battle played
// through the army choice by named taps up to its end screen.
class BattleRoadTest : public ::testing::Test {
protected:
    testsupport::TempFolder save;
    std::unique_ptr<GameSession> session;

    void Boot(std::uint32_t seed, bool tutorialDone, const char* collection = kFourCharacters,
              std::unique_ptr<engine::MemoryStore> store = nullptr, const char* ads = nullptr) {
        if (!store) store = std::make_unique<engine::MemoryStore>();
        store->SetString("CharactersData", collection);
        if (tutorialDone) store->SetString("FTUEData", R"({"isMainTutorialEnd":{"value":true}})");
        GameOptions options;
        options.headless = true;
        options.seed = seed;
        options.saveDir = save.path();
        if (ads) options.ads = ads;
        session = std::make_unique<GameSession>(options, std::move(store));
        ASSERT_EQ(session->Start(), "");
        testsupport::PaintEachFrame::Into(session->engine());
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "Merge" && !GameC::Instance()->levelChangeUnderWay(); }));
    }
    std::string ActiveScene() {
        engine::Scene* scene = session->engine().scenes().GetActiveScene();
        return scene ? scene->name() : "";
    }
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) session->Step();
        return condition();
    }
    // The battle button of the merge scene, until then the level change it makes.
    void EnterBattle() { GameC::Instance()->LoadLevel(LevelsController::LevelKeyData::BattleLevel); }

    // From the merge level through the army choice and the fight to the end screen.
    BattleOutcome PlayBattle(bool randomArmy) {
        testsupport::NamedTaps taps(*session);
        EnterBattle();
        EXPECT_TRUE(taps.Await("card:0")) << "the cards are dealt";
        auto* choice = engine::FindObjectOfType<CharacterChoiceUIController>();
        RunUntil([choice] { return choice && choice->playerChoiceCharacters.size() >= static_cast<std::size_t>(choice->charactersCount) &&
                                   choice->playerChoiceCharacters.back()->data; });
        if (randomArmy) {
            EXPECT_TRUE(taps.AwaitAndTap("randomButton"));
        } else {
            for (int i = 0; i < choice->charactersCount; ++i) EXPECT_TRUE(taps.Tap("card:" + std::to_string(i))) << i;
        }
        EXPECT_TRUE(taps.AwaitAndTap("startBattleButton")) << "the fight button shows once the army is full";
        RunUntil([] { return false; }, 0.2);
        // the stand models in the pause list are gone now; freezing skips them
        BattleLevelController* battle = BattleLevelController::Instance();
        int gone = 0;
        for (const auto& object : battle->pauseObjects) gone += object ? 0 : 1;
        EXPECT_GT(gone, 0);
        battle->PauseOn();
        battle->PauseOff();
        BattleOutcome outcome;
        MenuUI* menu = MenuUI::Instance();
        const auto ended = [&] {
            return (menu->winUI && menu->winUI->content->activeSelf()) || (menu->loseUI && menu->loseUI->content->activeSelf());
        };
        EXPECT_TRUE(RunUntil(ended, 240.0)) << "the battle never ended";
        outcome.won = menu->winUI->content->activeSelf();
        session->Flush();
        outcome.store = nlohmann::json::parse(session->store().DumpJson());
        outcome.analytics = save.Lines("analytics.jsonl");
        outcome.statistics = save.Lines("statistics.jsonl");
        return outcome;
    }
    // a stored record, or an empty object when it was never stored
    static nlohmann::json Record(const nlohmann::json& store, const std::string& key) {
        return store.contains(key) ? nlohmann::json::parse(store.at(key).get<std::string>()) : nlohmann::json::object();
    }
};

// strong added damage keeps the two battles short
inline std::string StrongCollection() {
    const std::string added = "\"addStatsData\":{\"damage\":150.0},";
    std::string collection = kFourCharacters;
    for (std::size_t at = 0; (at = collection.find("\"characterName\"", at)) != std::string::npos; at += added.size() + 1)
        collection.insert(at, added);
    return collection;
}

}  // namespace testsupport
