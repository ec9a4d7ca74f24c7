/*
 * Plays the arena end to end in a headless game, driving it by named taps and checking both the
 * live objects and the stored records. Each test boots a session on an in-memory store, enters the
 * arena, fights and then follows the buttons of the result screen. Time advances only when a
 * helper steps the session, so every wait is a number of steps. The rating is the thread through
 * all the tests: it must grow by the opponent's reward once for a win, and stay put after a loss.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "arena/ArenaResultUI.h"
#include "arena/MythicCharacterChoiseUIController.h"
#include "arena/PassiveController.h"
#include "arena/PassiveUI.h"
#include "arena/RaidsDataHolder.h"
#include "battle/CharacterUIPrefab.h"
#include "engine/ui/Text.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/GameC.h"
#include "foundation/MenuUI.h"
#include "support/NamedTaps.h"
#include "support/StoredCollection.h"
#include "unit/platform/TempFolder.h"

namespace {

// The arena from the merge scene's button: the panel, an opponent, the arena battle with its
// army choice, the result screen, the passive track and back to the merge level.
class ArenaRoad : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the session is given this folder's path, and the taps
    // are built on the session.
    testsupport::TempFolder save;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<testsupport::NamedTaps> taps;

    // basePower decides the opponents: 1 draws the weakest armies, a huge one Mystical giants
    void Boot(float basePower, std::uint32_t seed = 5, std::unique_ptr<engine::MemoryStore> store = nullptr) {
        // A store passed in is used as it is, and basePower then has no effect.
        if (!store) {
            store = std::make_unique<engine::MemoryStore>();
            store->SetString("CharactersData", testsupport::kFourCharacters);
            store->SetString("FTUEData", R"({"isMainTutorialEnd":{"value":true}})");
            // The number is written out as JSON text: 1 becomes
            // {"playerStartPowerFromArena":{"value":1.000000}}.
            store->SetString("ValuesData", R"({"playerStartPowerFromArena":{"value":)" + std::to_string(basePower) + "}}");
        }
        GameOptions options;
        options.headless = true;
        options.seed = seed;
        options.ads = "watch";
        options.saveDir = save.path();
        session = std::make_unique<GameSession>(options, std::move(store));
        ASSERT_EQ(session->Start(), "");
        taps = std::make_unique<testsupport::NamedTaps>(*session);
        ASSERT_TRUE(InMerge());
    }
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30.0) {
        // Sixty steps count as one second, so the default 30 seconds are at most 1800 steps. The
        // condition is tested before each step, so one that already holds costs none, and once
        // more at the end, so one met by the last step still counts.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) session->Step();
        return condition();
    }
    std::string ActiveScene() {
        engine::Scene* scene = session->engine().scenes().GetActiveScene();
        // Without an active scene the name is empty, which lets callers compare it without a null
        // check.
        return scene ? scene->name() : "";
    }
    bool InMerge() {
        // The scene's name alone is not enough, since the level change can still be running while
        // it already matches.
        return RunUntil([this] { return ActiveScene() == "Merge" && !GameC::Instance()->levelChangeUnderWay(); });
    }
    nlohmann::json Stored(const std::string& key) {
        // Flushed first so that the store is read with the session's pending writes in it.
        session->Flush();
        return nlohmann::json::parse(session->store().GetString(key));
    }
    int StoredRating() {
        // The record is JSON inside JSON: selectedPassiveData is a string that has to be parsed
        // again before CurrentRating can be read.
        return nlohmann::json::parse(Stored("PassiveBufsData")["selectedPassiveData"].get<std::string>())["CurrentRating"];
    }
    static bool Shown(const engine::Ref<engine::GameObject>& content) { return content && content->activeSelf(); }

    // tap ArenaButton, pick the first opponent, wait for the arena's army choice
    void EnterArena() {
        ASSERT_TRUE(taps->AwaitAndTap("ArenaButton")) << "the arena button opens for an Epic owner";
        ASSERT_TRUE(taps->AwaitAndTap("raid:0")) << "the panel lays out its opponents";
        ASSERT_TRUE(RunUntil([] {
            return engine::FindObjectOfType<MythicCharacterChoiseUIController>() && !GameC::Instance()->levelChangeUnderWay();
        }));
        // Cards are numbered from zero, so this is the fourth and last one.
        ASSERT_TRUE(taps->Await("card:3")) << "every owned character is dealt";
        // A condition that never holds simply lets time pass, here 12 steps.
        RunUntil([] { return false; }, 0.2);
    }
    // the army the random button draws, the fight and its end screen; true for a win
    bool Fight() {
        // Fatal assertions need a function returning void, so this one uses EXPECT and carries on
        // to its result.
        EXPECT_TRUE(taps->AwaitAndTap("randomButton"));
        EXPECT_TRUE(taps->AwaitAndTap("startBattleButton")) << "the fight button shows once the two fighters are chosen";
        MenuUI* menu = MenuUI::Instance();
        // Up to 14400 steps. A fight that reaches neither screen fails here and then returns
        // false, just as a loss does, so this check is what tells the two apart.
        EXPECT_TRUE(RunUntil([menu] { return Shown(menu->arenaWinUI->content) || Shown(menu->arenaLoseUI->content); }, 240.0));
        return Shown(menu->arenaWinUI->content);
    }
};

TEST_F(ArenaRoad, AWinRaisesTheRatingOpensCouplesAndLeadsBackToTheMergeLevel) {
    Boot(1.0f);
    // earlier wins brought the rating just below the first couple's 50
    Passive::PassiveController::Instance()->currentData.CurrentRating = 40;
    // Saved as well as set, so that the stored rating also starts from 40.
    Passive::PassiveController::Instance()->currentData.Save();
    const int ratingBefore = 40;
    EnterArena();
    // two Epic-or-better characters fight; the Rare and the Common are shown but locked
    auto* choice = engine::FindObjectOfType<MythicCharacterChoiseUIController>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->charactersCount, 2);
    int locked = 0;
    for (const auto& card : choice->playerChoiceCharacters) locked += card->isPermanentBlock ? 1 : 0;
    EXPECT_EQ(locked, 2);
    // the picked opponent at once and unweakened: its records recomputed, with the longer ultimate
    std::vector<BattleCharacterData> picked = RaidsDataHolder::Instance()->RaidCellData()->raidData.battleCharacterData;
    // Fatal because the loop below indexes the enemy army by the size of picked.
    ASSERT_EQ(choice->selectedEnemyArmy.size(), picked.size());
    int power = 0;
    for (std::size_t i = 0; i < picked.size(); ++i) {
        // Works on the test's own copy of the vector, and before the two checks below, which read
        // what the recalculation leaves there.
        power += picked[i].FullCalculatePower();
        EXPECT_EQ(choice->selectedEnemyArmy[i]->hp, picked[i].hp);
        EXPECT_GT(picked[i].addStatsData.ultimateCooldown, 0.0f);
    }
    RunUntil([] { return false; }, 1.0);
    EXPECT_EQ(choice->enemyPowerText->text, std::to_string(power));

    ASSERT_TRUE(Fight()) << "two strong fighters beat the weakest opponent";
    // The random button must not have drawn one of the locked characters.
    for (const auto& chosen : choice->selectedPlayerArmy) EXPECT_TRUE(MythicCharacterChoiseUIController::MayFight(*chosen));
    const int reward = RaidsDataHolder::Instance()->RaidCellData()->raidData.reward;
    // With a reward of zero the sums below would hold even if nothing had been added.
    ASSERT_GT(reward, 0);
    // the points are kept with the win count, before the next button
    const nlohmann::json values = Stored("ValuesData");
    EXPECT_EQ(values["arenaBattleWinCount"]["value"], 1);
    EXPECT_EQ(values["allBattleCount"]["value"], 1);
    // An arena win goes into its own count and the total, not into the count of ordinary wins.
    EXPECT_EQ(values["battleWinCount"]["value"], 0);
    EXPECT_EQ(StoredRating(), ratingBefore + reward);

    ASSERT_TRUE(taps->AwaitAndTap("nextPartButton"));
    PassiveUI* track = MenuUI::Instance()->passiveUI.Get();
    ASSERT_TRUE(RunUntil([track] { return track->canvasGroup->blocksRaycasts; }, 5.0));
    RunUntil([] { return false; }, 3.0);
    // Read again once the track is open, because a second addition would show only now: a reward
    // of 10 must give 50, not 60.
    EXPECT_EQ(Passive::PassiveController::Instance()->currentData.CurrentRating, ratingBefore + reward) << "counted once";
    EXPECT_TRUE(track->CheckDrawState()) << "the won points open the first couple";
    const nlohmann::json saved = nlohmann::json::parse(Stored("PassiveBufsData")["selectedPassiveData"].get<std::string>());
    // From 40, a reward of at least 10 reaches the 50 that opens this couple, while the next one
    // has to stay locked.
    EXPECT_EQ(saved["PassiveUnitCouple"][1]["passiveBoostCouple"][0]["isLocked"], false);
    EXPECT_EQ(saved["PassiveUnitCouple"][2]["passiveBoostCouple"][0]["isLocked"], true);
    ASSERT_TRUE(taps->AwaitAndTap("continueButton"));
    ASSERT_TRUE(InMerge());
    EXPECT_EQ(StoredRating(), ratingBefore + reward);
}

TEST_F(ArenaRoad, ALossLeavesTheRatingAndShowsNoGain) {
    Boot(100000.0f);
    // Read rather than assumed, as the store sets no rating of its own.
    const int ratingBefore = Passive::PassiveController::Instance()->currentData.CurrentRating;
    EnterArena();
    ASSERT_FALSE(Fight()) << "Mystical giants beat the player";
    RunUntil([] { return false; }, 2.0);
    auto* lose = MenuUI::Instance()->arenaLoseUI.Get();
    EXPECT_EQ(lose->arenaPointsText->text, "+0");
    const nlohmann::json values = Stored("ValuesData");
    EXPECT_EQ(values["arenaBattleWinCount"]["value"], 0);
    // A lost battle still counts towards the total.
    EXPECT_EQ(values["allBattleCount"]["value"], 1);
    EXPECT_EQ(StoredRating(), ratingBefore);
    // nothing to claim on the track: straight back to the merge level
    ASSERT_TRUE(taps->AwaitAndTap("restartButton"));
    // No button of the track is tapped on the way, so a track screen waiting for one would let
    // this time out.
    ASSERT_TRUE(InMerge());
    EXPECT_EQ(Passive::PassiveController::Instance()->currentData.CurrentRating, ratingBefore);
}

// The result screen's continue leads on as the next button does; a quit before it keeps the points.
TEST_F(ArenaRoad, AQuitBetweenTheWinAndNextKeepsThePointsAndContinueLeadsOn) {
    Boot(1.0f);
    EnterArena();
    ASSERT_TRUE(Fight());
    const int reward = RaidsDataHolder::Instance()->RaidCellData()->raidData.reward;
    // Waited for but not tapped, so the session ends while the result screen is still up.
    ASSERT_TRUE(taps->Await("continueButtonInfoPart"));
    session->Flush();
    // The store belongs to the session and goes with it, so its records are copied out before the
    // reset.
    auto kept = std::make_unique<engine::MemoryStore>();
    const engine::Store& store = session->store();
    for (const std::string& key : store.Keys()) {
        // Each value is copied by its stored kind, so that the second session finds numbers as
        // numbers and texts as texts.
        switch (store.KindOf(key)) {
            case engine::Store::ValueKind::Integer: kept->SetInt(key, store.GetInt(key)); break;
            case engine::Store::ValueKind::Real: kept->SetFloat(key, store.GetFloat(key)); break;
            default: kept->SetString(key, store.GetString(key)); break;
        }
    }
    // Ended before the next boot, which would otherwise construct the new session while the old
    // one still lives.
    session.reset();

    Boot(1.0f, 6, std::move(kept));
    // The first run began without a rating, so the total is the reward alone.
    EXPECT_EQ(Passive::PassiveController::Instance()->currentData.CurrentRating, reward);
    EnterArena();
    const bool won = Fight();
    // Either outcome of the second fight is accepted: after a first reward of 12, a loss must
    // leave 12 and a win worth 9 must give 21.
    const int second = won ? RaidsDataHolder::Instance()->RaidCellData()->raidData.reward : 0;
    ASSERT_TRUE(taps->AwaitAndTap("continueButtonInfoPart"));
    // The merge level is tried only if the track has not opened within 5 seconds, as happens when
    // there is nothing to claim.
    ASSERT_TRUE(RunUntil([] { return MenuUI::Instance()->passiveUI->canvasGroup->blocksRaycasts; }, 5.0) || InMerge())
        << "continue leads on to the track or the merge level";
    EXPECT_EQ(StoredRating(), reward + second);
}

}  // namespace
