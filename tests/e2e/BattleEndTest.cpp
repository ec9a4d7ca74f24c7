/*
 * Plays battles to their end in a running game session and follows what comes after: the result,
 * the league board, the reward, the offer and the return to the merge level. The BattleEnd tests
 * boot with a prepared store, fight through PlayBattle and then walk the stages by waiting for
 * named buttons, since a ready button is the sign that its stage was reached. Many presses are
 * doubled, so a handler that ran twice would show as wrong points, items or level loads. Results
 * are compared between the screen, the live data and the store. The last test checks the offer's
 * interval rule alone, without a session.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/ItemsInventoryController.h"
#include "progression/ItemsOffer.h"
#include "progression/LeagueUIController.h"
#include "progression/OfferController.h"
#include "services/GlobalDate.h"
#include "support/BattleRoadFixture.h"

namespace {

using testsupport::NamedTaps;

// A weak player: one Common shark whose life is nearly gone, so the battle is lost.
const char* kWeakCollection =
    R"({"characters":[{"characterName":"Fin","characterRarity":0,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":101,"addStatsData":{"hp":-260.0,"damage":-20.0}}]})";

// Two kinds of readers work side by side here: the Stored ones flush the session and parse its
// dumped store, so they see what a restart would find, while HeldTotal reads the live data. A
// grant that reached memory but not the store shows up as a difference between them.
class BattleEnd : public testsupport::BattleRoadTest {
protected:
    // Rises on each fade, whichever level is asked for, so the load of the battle level counts
    // too. Compare it with an earlier reading, not with zero.
    int mergeLoads = 0;

    // Stored league points and the first result already given, so results count as they come.
    static std::unique_ptr<engine::MemoryStore> StoreWithPoints(int points) {
        auto store = std::make_unique<engine::MemoryStore>();
        store->SetString("LeagueData", R"({"leagueValue":{"value":)" + std::to_string(points) + R"(},"isEndLeagueTutorial":{"value":true}})");
        return store;
    }
    // every level change the game asks for
    void CountMergeLoads() {
        // Needs a booted session, because the handler is attached to the current GameC instance.
        GameC::Instance()->OnShowFadeUI.Add([this] { ++mergeLoads; });
    }
    nlohmann::json Stored(const std::string& key) {
        // The flush has to come before the dump, or writes still pending would be missing from the
        // parsed records.
        session->Flush();
        return Record(nlohmann::json::parse(session->store().DumpJson()), key);
    }
    // A missing value turns into a JSON null, whose conversion to int throws, so an absent record
    // fails the test instead of passing as 0 points.
    int StoredPoints() { return Stored("LeagueData")["leagueValue"]["value"]; }
    // the stored items shelf (empty before anything was stored)
    nlohmann::json StoredItems() { return Stored("InventoryData").value("itemsInInventory", nlohmann::json::array()); }
    nlohmann::json StoredOpened() { return Stored("InventoryData").value("openedItems", nlohmann::json::array()); }
    // the items held in memory, stored or not yet
    static int HeldTotal() {
        int total = 0;
        // Adds up counts, not entries: one entry of 2 and one of 1 give 3.
        for (const auto& entry : SLS::Data().InventoryData.itemsInInventory) total += entry.itemCount;
        return total;
    }
    static int Total(const nlohmann::json& items) {
        int total = 0;
        for (const auto& entry : items) total += entry["itemCount"].get<int>();
        return total;
    }
    int Owned(int id) {
        for (const auto& entry : Stored("InventoryData")["itemsInInventory"])
            if (entry["itemIdentificator"] == id) return entry["itemCount"];
        return 0;
    }
    // The condition is never true, so RunUntil keeps the game going until the time limit is used
    // up.
    void Wait(double seconds) { RunUntil([] { return false; }, seconds); }
    // two taps in a row, as an impatient finger gives them
    void DoubleTap(NamedTaps& taps, const std::string& name) {
        // Only the first tap must succeed. The second may find the button already gone, which is
        // fine, so its result is ignored. A failed assertion leaves just this helper; the calling
        // test runs on with the failure recorded.
        ASSERT_TRUE(taps.Tap(name)) << name;
        taps.Tap(name);
    }
};

TEST_F(BattleEnd, AWinCountsItsPointsMovesTheRowPaysTheItemsAndReturnsToTheMergeLevelOnce) {
    const std::string strong = testsupport::StrongCollection();
    Boot(4, true, strong.c_str(), StoreWithPoints(25));
    CountMergeLoads();
    const int loadsBefore = mergeLoads;
    const testsupport::BattleOutcome outcome = PlayBattle(false);
    ASSERT_TRUE(outcome.won);
    NamedTaps taps(*session);
    auto* win = MenuUI::Instance()->winUI.Get();

    // info stage: the points count up and are stored with the result at once
    ASSERT_TRUE(taps.Await("nextPartButton"));
    // The reward varies with the battle, so it is read from the screen's controller and the later
    // sums are built on it: a reward of 7 must leave 25 + 7 = 32 points.
    const int reward = win->leaguePointReward;
    EXPECT_GE(reward, 5);
    EXPECT_EQ(win->leaguePointsText->text, "+" + std::to_string(reward));
    EXPECT_EQ(StoredPoints(), 25 + reward);

    // league stage: a second tap neither stores the points again nor scrolls twice
    DoubleTap(taps, "nextPartButton");
    LeagueUIController* board = win->leagueUIController.Get();
    ASSERT_TRUE(taps.Await("contonueButton", 20.0)) << "the board's move ends";
    EXPECT_EQ(StoredPoints(), 25 + reward);
    const auto& entries = board->leagueData;
    ASSERT_FALSE(entries.empty());
    // Equal points may stand next to each other; only a rise from one entry to the next is wrong.
    // Writing the bound as i + 1 < size keeps the unsigned arithmetic from wrapping.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) ASSERT_GE(entries[i].leaguePoint, entries[i + 1].leaguePoint) << i;
    for (std::size_t i = 0; i < entries.size(); ++i)
        ASSERT_EQ(entries[i].Row()->GetSiblingIndex(), static_cast<int>(i)) << "the rows stand in the board's order";
    EXPECT_EQ(board->Player()->leaguePoint, 25 + reward);
    // Places are counted over the entries that have a visible part. An entry without one takes no
    // number, so three visible rows must read 1, 2 and 3 wherever they lie in the list.
    int place = 0;
    for (const auto& entry : entries)
        if (entry.part) {
            EXPECT_EQ(entry.part->placeText->text, std::to_string(++place));
        }

    // reward stage: the items are in the store as soon as they are shown
    const nlohmann::json before = StoredItems();
    // This tap leads to the payment, so the snapshot of the shelf above must be taken first.
    DoubleTap(taps, "contonueButton");
    ASSERT_TRUE(RunUntil([] { return NamedTaps::Ready("WinUI/claimButton") || NamedTaps::Ready("WinUI/continueButton"); }, 10.0));
    // Read before any claim button is pressed: the items must be stored even if the player never
    // claims them.
    const nlohmann::json paid = StoredItems();
    const nlohmann::json opened = StoredOpened();
    EXPECT_GT(Total(paid), Total(before));
    EXPECT_FALSE(opened.empty()) << "the new-item marks are stored";
    // The number of claims is not fixed, so this presses until the continue button is ready. Ten
    // rounds of at most 3 seconds' waiting keep a stuck screen from hanging the test.
    for (int i = 0; i < 10 && !NamedTaps::Ready("WinUI/continueButton"); ++i) {
        if (taps.Await("WinUI/claimButton", 3.0)) DoubleTap(taps, "WinUI/claimButton");
    }
    ASSERT_TRUE(taps.Await("WinUI/continueButton", 5.0));
    DoubleTap(taps, "WinUI/continueButton");
    // The scene's name alone is not enough, as a level change may still be under way while the
    // merge level is active.
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "Merge" && !GameC::Instance()->levelChangeUnderWay(); }));
    // Leaves time for a second, unwanted load from the doubled press to start and be counted.
    Wait(2.0);
    EXPECT_EQ(mergeLoads - loadsBefore, 2) << "the battle level, then the merge level once";
    // the shelf shows what was won
    auto* shelf = engine::FindObjectOfType<ItemsInventoryController>();
    ASSERT_NE(shelf, nullptr);
    // The stored list is the whole shelf, not only the winnings, so every entry in it must appear
    // with its exact count.
    for (const auto& entry : paid) {
        const int id = entry["itemIdentificator"];
        const auto shown = std::find_if(shelf->items.begin(), shelf->items.end(), [id](const auto& e) {
            return e.item && e.item->uniqueItemIdentificator == id;
        });
        // Must stop the test here, since the next line dereferences the iterator.
        ASSERT_NE(shown, shelf->items.end()) << id;
        EXPECT_EQ(shown->count, entry["itemCount"]);
    }

    // after a restart the store still holds it all
    session->Flush();
    // The store goes away with the session, so its contents are copied key by key before the
    // reset.
    auto kept = std::make_unique<engine::MemoryStore>();
    for (const std::string& key : session->store().Keys()) kept->SetString(key, session->store().GetString(key));
    session.reset();
    Boot(5, true, strong.c_str(), std::move(kept));
    EXPECT_EQ(StoredPoints(), 25 + reward);
    EXPECT_EQ(StoredOpened(), opened);
    EXPECT_EQ(StoredItems(), paid);
}

TEST_F(BattleEnd, LossesTakePointsGiveOneItemAndOfferItemsAfterEverySecondDefeat) {
    Boot(9, true, kWeakCollection, StoreWithPoints(200));
    // The counter is static and can carry over from an earlier test, so it is set here: the loop's
    // defeats become the first and the second.
    GlobalDate::defeatedNum = 0;
    NamedTaps taps(*session);
    auto* offer = engine::FindObjectOfType<ItemsOffer>();
    ASSERT_NE(offer, nullptr);
    // Weak pointers watch the textures without keeping them alive; shared ones would make the
    // check for expiry fail by themselves.
    std::vector<std::weak_ptr<engine::RenderTexture>> firstPictures;
    for (int defeat = 1; defeat <= 2; ++defeat) {
        const int pointsBefore = StoredPoints();
        const testsupport::BattleOutcome outcome = PlayBattle(true);
        ASSERT_FALSE(outcome.won);
        // Taken after the fight but before the reward stage, so the difference below is the loss's
        // own item.
        const int itemsBefore = HeldTotal();
        auto* lose = MenuUI::Instance()->loseUI.Get();
        ASSERT_TRUE(taps.Await("restartButton"));
        if (defeat == 2) {
            // the portraits of the first battle went with it: nothing piles up battle after battle
            ASSERT_FALSE(firstPictures.empty());
            for (const auto& picture : firstPictures) EXPECT_TRUE(picture.expired());
        }
        // Runs after the expiry check, so at the second defeat the list examined holds only the
        // first battle's portraits, not the ones now on screen.
        for (const auto* pictures : {&lose->playerArmyTexture, &lose->enemyArmyTexture})
            for (const auto& picture : *pictures) firstPictures.push_back(picture);
        EXPECT_LT(StoredPoints(), pointsBefore) << "a loss takes points";
        Wait(1.0);  // the count has run
        EXPECT_EQ(lose->leaguePointsText->text, std::to_string(lose->leaguePointReward));
        DoubleTap(taps, "restartButton");
        ASSERT_TRUE(taps.Await("contonueButton", 20.0));
        DoubleTap(taps, "contonueButton");
        ASSERT_TRUE(taps.Await("LoseUI/continueButton", 10.0));
        EXPECT_EQ(Total(StoredItems()) - itemsBefore, 1) << "a loss gives exactly one item";
        EXPECT_EQ(lose->rewardItemsCountText->text, "x1");
        DoubleTap(taps, "LoseUI/continueButton");
        if (defeat == 1) {
            ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "Merge" && !GameC::Instance()->levelChangeUnderWay(); }))
                << "the first defeat goes straight back";
            continue;
        }
        // the second: the offer, paid by watching, granted into the store at once
        ASSERT_TRUE(taps.Await("ItemsOffer/getButton", 5.0)) << "the offer at the second defeat";
        EXPECT_EQ(offer->getNowText->text, "提升战队战斗力");
        // The item for the loss is already counted here, which leaves the offer's three as the
        // only difference.
        const int beforeOffer = Total(StoredItems());
        // the panel springs open; the finger waits until it stands still
        ASSERT_TRUE(RunUntil([offer] { return offer->content->transform()->localScale().y == 1.0f; }, 3.0));
        ASSERT_TRUE(taps.Tap("ItemsOffer/getButton"));
        ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "Merge" && !GameC::Instance()->levelChangeUnderWay(); }, 20.0));
        EXPECT_EQ(Total(StoredItems()) - beforeOffer, 3) << "the three offered items";
    }
}

TEST_F(BattleEnd, NoOfferWhenNoAdvertisementIsReady) {
    save.Write("platform.json", R"({"positions": {"box_mfzs": {"kind": "rewarded", "ready": false}}})");
    Boot(9, true, kWeakCollection, StoreWithPoints(200));
    // Without an offer the level change must follow the continue button directly, even though the
    // defeat count alone would bring one.
    GlobalDate::defeatedNum = 1;  // the coming defeat is the second of the run
    NamedTaps taps(*session);
    ASSERT_FALSE(PlayBattle(true).won);
    ASSERT_TRUE(taps.AwaitAndTap("restartButton"));
    ASSERT_TRUE(taps.AwaitAndTap("contonueButton", 20.0));
    ASSERT_TRUE(taps.AwaitAndTap("LoseUI/continueButton", 10.0));
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "Merge" && !GameC::Instance()->levelChangeUnderWay(); }));
    EXPECT_FALSE(NamedTaps::Ready("ItemsOffer/getButton"));
}

TEST_F(BattleEnd, TheTenthBattleWonEndsInTheGiftOfferAndClosingItGrantsNothing) {
    const std::string strong = testsupport::StrongCollection();
    auto store = StoreWithPoints(25);
    // Nine stored battles and the one fought here make ten, the count at which the gift offer
    // comes.
    store->SetString("ValuesData", R"({"allBattleCount":{"value":9}})");
    Boot(4, true, strong.c_str(), std::move(store));
    ASSERT_TRUE(PlayBattle(false).won);
    EXPECT_EQ(SLS::Data().ValuesData.allBattleCount.Value(), 10);
    NamedTaps taps(*session);
    ASSERT_TRUE(taps.AwaitAndTap("nextPartButton"));
    // the first win past a league goes on through the pop-up, any other through the board
    ASSERT_TRUE(RunUntil([] { return NamedTaps::Ready("contonueButton") || NamedTaps::Ready("newLeagueContinueButton"); }, 20.0));
    ASSERT_TRUE(taps.Tap(NamedTaps::Ready("contonueButton") ? "contonueButton" : "newLeagueContinueButton"));
    for (int i = 0; i < 10 && !NamedTaps::Ready("WinUI/continueButton"); ++i)
        if (taps.Await("WinUI/claimButton", 3.0)) taps.Tap("WinUI/claimButton");
    ASSERT_TRUE(taps.AwaitAndTap("WinUI/continueButton", 5.0));
    auto* offer = engine::FindObjectOfType<ItemsOffer>();
    ASSERT_TRUE(taps.Await("ItemsOffer/closeButton", 5.0)) << "the offer after the tenth battle";
    EXPECT_EQ(offer->getNowText->text, "不可错过的超级优惠");
    EXPECT_EQ(offer->boosterPackText->text, "特惠物品包");
    // Read with the offer open, after the win's items were paid, so only a grant from the offer
    // could change it.
    const int held = HeldTotal();
    DoubleTap(taps, "ItemsOffer/closeButton");
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "Merge" && !GameC::Instance()->levelChangeUnderWay(); }));
    EXPECT_EQ(HeldTotal(), held) << "closed: nothing granted";
}

TEST(ItemOffer, ComesEveryTenthBattleByDefault) {
    using Harlix::UI::BattleEndScreenUI;
    // 10 and 20 are multiples of 10 and due, 11 leaves a remainder of 1, and 9 with an interval of
    // 3 is due. Two edges are never due: no battles yet, although 0 divides evenly, and an
    // interval of 0, by which nothing can be divided.
    const struct {
        int battles, interval;
        bool due;
    } cases[] = {{10, 10, true}, {11, 10, false}, {20, 10, true}, {0, 10, false}, {10, 0, false}, {9, 3, true}};
    for (const auto& c : cases) EXPECT_EQ(BattleEndScreenUI::OfferDue(c.battles, c.interval), c.due) << c.battles << "/" << c.interval;
}

}  // namespace
