#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaBattleEnemyGenerator.h"
#include "arena/ArenaRewardUI.h"
#include "arena/PassiveController.h"
#include "arena/ArenaSelectUIController.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameC.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "merge/ItemsInventoryController.h"
#include "support/NamedTaps.h"
#include "support/StoredCollection.h"
#include "unit/platform/TempFolder.h"

namespace {

using Raids::ArenaSelectUIController;

// The merge scene's arena panel in the booted game, with a stored reroll cooldown.
class ArenaPanel : public ::testing::Test {
protected:
    testsupport::TempFolder save;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<testsupport::NamedTaps> taps;
    ArenaSelectUIController* panel = nullptr;

    // adReady: the rewarded reroll's advertisement can be shown (and is then watched to the end)
    void Boot(bool adReady, float cooldown, bool tutorialDone = true, const char* collection = testsupport::kFourCharacters) {
        if (!adReady) save.Write("platform.json", R"({"positions": {"pass_mfzs": {"kind": "rewarded", "ready": false}}})");
        auto store = std::make_unique<engine::MemoryStore>();
        store->SetString("CharactersData", collection);
        if (tutorialDone) store->SetString("FTUEData", R"({"isMainTutorialEnd":{"value":true}})");
        store->SetString("TimeData", R"({"rerollArenaTime":)" + std::to_string(cooldown) + "}");
        GameOptions options;
        options.headless = true;
        options.seed = 9;
        options.ads = "watch";
        options.saveDir = save.path();
        session = std::make_unique<GameSession>(options, std::move(store));
        ASSERT_EQ(session->Start(), "");
        taps = std::make_unique<testsupport::NamedTaps>(*session);
        ASSERT_TRUE(InMerge());
    }
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) session->Step();
        return condition();
    }
    void Run(double seconds) { RunUntil([] { return false; }, seconds); }
    bool InMerge() {
        const bool loaded = RunUntil([this] {
            engine::Scene* scene = session->engine().scenes().GetActiveScene();
            return scene && scene->name() == "Merge" && !GameC::Instance()->levelChangeUnderWay();
        });
        panel = engine::FindObjectOfType<ArenaSelectUIController>();
        return loaded && panel;
    }
    // the opponents' nicknames, card by card
    std::vector<std::string> Opponents() {
        std::vector<std::string> names;
        for (const auto& cell : Raids::ArenaBattleEnemyGenerator::Instance()->raidCells)
            if (cell) names.push_back(cell->raidData.nickname + "/" + std::to_string(cell->raidData.power));
        return names;
    }
    bool Open() {
        if (!taps->AwaitAndTap("ArenaButton")) return false;
        Run(1.0);
        return panel->content->blocksRaycasts;
    }
    static bool Active(const engine::Ref<engine::ui::Button>& button) { return button && button->gameObject()->activeSelf(); }
    // a press and release over a part of a screen whose names repeat on another screen
    void Tap(engine::Transform* target) {
        ASSERT_NE(target, nullptr);
        const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(*target->gameObject());
        const glm::vec2 at = canvas->WorldToScreen(target->position());
        engine::Input& input = *session->engine().GetSystem<engine::Input>();
        input.QueuePointerDown(at);
        session->Step();
        input.QueuePointerUp(at);
        session->Step();
    }
    static int ItemsOwned() {
        int count = 0;
        for (const auto& entry : SLS::Data().InventoryData.itemsInInventory) count += entry.itemCount;
        return count;
    }
};

// A stored 125 s shows 02:04 after the first tick; with no advertisement ready the free button
// stays under an overlay that catches its taps.
TEST_F(ArenaPanel, TheStoredCooldownCountsOnAndCoversTheFreeReroll) {
    Boot(false, 125.0f);
    EXPECT_EQ(panel->rvRerollTimer->text, "02:04");
    ASSERT_TRUE(Open());
    EXPECT_TRUE(panel->rerollTimer->activeSelf());
    EXPECT_TRUE(Active(panel->rerollButton));
    EXPECT_FALSE(Active(panel->rvRerollButton));
    EXPECT_TRUE(panel->rerollTimer->GetComponent<engine::ui::Image>()->raycastTarget);
    const std::vector<std::string> before = Opponents();
    ASSERT_EQ(before.size(), 3u);
    ASSERT_TRUE(taps->Tap("rerollButton"));
    Run(0.5);
    EXPECT_EQ(Opponents(), before) << "the overlay takes the tap";
    session->Flush();
    EXPECT_LT(SLS::Data().TimeData.rerollArenaTime, 124.0f) << "each tick is saved";
}

// A ready advertisement replaces the covered button; watched, it rerolls and restarts the cooldown.
TEST_F(ArenaPanel, DuringTheCooldownAnAdvertisementRerollsAtOnce) {
    Boot(true, 125.0f);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Active(panel->rerollButton));
    ASSERT_TRUE(Active(panel->rvRerollButton));
    const std::vector<std::string> before = Opponents();
    ASSERT_TRUE(taps->AwaitAndTap("rvRerollButton"));
    ASSERT_TRUE(RunUntil([&] { return Opponents().size() == 3 && Opponents() != before; }, 10.0));
    EXPECT_GT(panel->curRerollRvTime, 290.0f) << "the cooldown starts again from the remote value";
}

// The cooldown over, the free button rerolls; the panel keeps its opponents when reopened, and a
// new merge scene draws new ones. Closing gives the shelves back.
TEST_F(ArenaPanel, OpponentsStayUntilARerollOrANewMergeScene) {
    Boot(false, 0.0f);
    EXPECT_FALSE(panel->rerollTimer->activeSelf());
    ASSERT_TRUE(Open());
    EXPECT_FALSE(MergeSceneController::Instance()->itemsInventory->isDropItemsInInventory) << "the shelves wait while the panel is open";
    const std::vector<std::string> first = Opponents();
    ASSERT_TRUE(taps->AwaitAndTap("hideButton"));
    Run(1.0);
    EXPECT_TRUE(MergeSceneController::Instance()->itemsInventory->isDropItemsInInventory);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Opponents(), first);

    ASSERT_TRUE(taps->AwaitAndTap("rerollButton"));
    Run(0.5);
    const std::vector<std::string> rerolled = Opponents();
    EXPECT_NE(rerolled, first);
    EXPECT_TRUE(panel->rerollTimer->activeSelf()) << "a free reroll starts the cooldown";

    GameC::Instance()->LoadLevel(LevelsController::LevelKeyData::MergeLevel);
    ASSERT_TRUE(RunUntil([] { return GameC::Instance()->levelChangeUnderWay(); }, 2.0));
    ASSERT_TRUE(InMerge());
    ASSERT_TRUE(Open());
    EXPECT_NE(Opponents(), rerolled);
}

// The button waits for the main tutorial's end; then a lock covers it while no character reaches
// the arena's rarity.
TEST_F(ArenaPanel, TheArenaButtonOpensForStrongEnoughCharactersAfterTheTutorial) {
    Boot(false, 0.0f, false);
    EXPECT_FALSE(panel->toArenaButton->gameObject()->activeSelf());
    session.reset();
    Boot(false, 0.0f, true, R"({"characters":[{"characterName":"Fin","characterRarity":1,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":101}]})");
    EXPECT_FALSE(panel->toArenaButton->gameObject()->activeSelf()) << "at the start nothing qualifies: no button";
    panel->ToArenaButtonActive(true);
    Run(0.5);
    EXPECT_TRUE(panel->toArenaButton->gameObject()->activeSelf());
    EXPECT_TRUE(panel->toArenaButtonLock->activeSelf());
    EXPECT_FALSE(testsupport::NamedTaps::Ready("ArenaButton")) << "the lock takes the taps";
}

// The ladder opened from the panel: the couple at 40 opens, its free card pays one item and its
// advertised card three, each shown in the item part and kept in the save.
TEST_F(ArenaPanel, TheRewardLadderPaysOneItemFreeAndThreeForAnAdvertisement) {
    Boot(true, 0.0f);
    PassiveData& track = Passive::PassiveController::Instance()->currentData;
    track.CurrentRating = 45;
    track.Save();
    ASSERT_TRUE(Open());
    ArenaRewardUI* ladder = MenuUI::Instance()->_arenaRewardUI.Get();
    ASSERT_TRUE(taps->AwaitAndTap("btnReward"));
    Run(3.5);
    ASSERT_TRUE(ladder->canvasGroup->blocksRaycasts);
    EXPECT_EQ(track.CurrentRating, 45) << "the ladder never changes the rating";
    EXPECT_FALSE(track.RewardUnitCouple[1].passiveBoostCouple[1].isLocked) << "the couple reached opens";
    EXPECT_TRUE(ladder->CheckDrawState());

    const int before = ItemsOwned();
    Tap(ladder->content->Find("card:1.1/Claim"));
    ASSERT_TRUE(RunUntil([&] { return Active(ladder->continueRewardButton) && ladder->rewardPart->interactable; }, 5.0));
    EXPECT_EQ(ItemsOwned(), before + 1);
    EXPECT_TRUE(track.RewardUnitCouple[1].passiveBoostCouple[1].isClaimed);
    EXPECT_FALSE(ladder->CheckDrawState()) << "the free item taken, the dot goes off";
    ASSERT_TRUE(taps->AwaitAndTap("continueRewardButton"));
    ASSERT_TRUE(RunUntil([&] { return !ladder->rewardPart->gameObject()->activeSelf(); }, 3.0));

    Tap(ladder->content->Find("card:1.0/OnWatchAd"));
    ASSERT_TRUE(taps->AwaitAndTap("CloseAgainPanel")) << "the thanks for watching";
    // the groups one at a time: the claim button brings the next, the continue button ends them
    using testsupport::NamedTaps;
    int groups = 1;
    for (; groups <= 3; ++groups) {
        ASSERT_TRUE(RunUntil([] { return NamedTaps::Ready("claimButton") || NamedTaps::Ready("continueRewardButton"); }, 5.0));
        if (NamedTaps::Ready("continueRewardButton")) break;
        ASSERT_TRUE(taps->Tap("claimButton"));
    }
    EXPECT_LE(groups, 3) << "three items make at most three groups";
    EXPECT_EQ(ItemsOwned(), before + 4) << "three more for the advertisement";
    EXPECT_TRUE(track.RewardUnitCouple[1].passiveBoostCouple[0].isClaimed);
    ASSERT_TRUE(taps->AwaitAndTap("continueRewardButton"));
    session->Flush();
    const auto stored = nlohmann::json::parse(session->store().GetString("InventoryData"));
    int storedCount = 0;
    for (const auto& entry : stored["itemsInInventory"]) storedCount += entry["itemCount"].get<int>();
    EXPECT_EQ(storedCount, before + 4);
}

}  // namespace
