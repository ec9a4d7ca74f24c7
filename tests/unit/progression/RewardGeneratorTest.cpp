/*
 * Covers item and league point rewards, from the pure ticket and loss calculations up to whole
 * rewards in a scene. An item reward builds a lottery from the unlocked drop rows, draws from it,
 * may append items that belong to a newly reached league, and books the result in the inventory
 * and the statistics. A league reward draws points, applies the loss rules and returns them
 * without adding them to the save. Random draws are made repeatable by setting the seed, and tests
 * steer the generator through the balance data, the tunables and the controller's league.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "characters/ILocalizedTexts.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "foundation/SaveLoadSystem.h"
#include "progression/LeagueController.h"
#include "progression/RewardGenerator.h"
#include "services/RemoteConfigData.h"
#include "unit/services/ServicesFixture.h"

namespace {

using LeagueEnum = LeagueValuesData::LeagueEnum;
using Tickets = std::vector<std::pair<ItemType, int>>;

// Item names in Chinese, so the statistics show the localised name rather than the key.
class ChineseItemNames : public ILocalizedTexts {
public:
    // The object registers itself as the one source of texts and takes itself out again when
    // destroyed, so no pointer to a dead object remains for the next test.
    ChineseItemNames() { SetLocalizedTexts(this); }
    ~ChineseItemNames() override { SetLocalizedTexts(nullptr); }
    std::string GetText(const std::string& key) const override {
        static const std::map<std::string, std::string> names = {{"item_shark", "鲨鱼"}, {"item_zebra", "斑马"}};
        const auto found = names.find(key);
        // An unknown key is returned as it is, so items without a Chinese name show their key.
        return found != names.end() ? found->second : key;
    }
    int CurrentLanguage() const override { return EnglishLanguage; }
};

InventoryItemData Item(int id, ItemType type, const std::string& nameKey) {
    InventoryItemData item;
    item.uniqueItemIdentificator = id;
    item.type = type;
    item.itemNameCode = nameKey;
    return item;
}

// Four kinds drop from the first league, Toaster from Silver1, Eggplant from Gold1.
DataHolderAssets Balance() {
    DataHolderAssets assets;
    assets.itemsData.items = {Item(1, ItemType::Shark, "item_shark"),   Item(2, ItemType::Zebra, "item_zebra"),
                              Item(3, ItemType::Saw, "item_saw"),       Item(4, ItemType::Cola, "item_cola"),
                              Item(5, ItemType::Toaster, "item_toaster"), Item(6, ItemType::Eggplant, "item_eggplant")};
    // The order matters: the lottery reads this list from its end, so the rows added last come
    // first and get the highest coefficient.
    assets.rewardDropTable.dropTable = {{ItemType::Shark, LeagueEnum::Bronze1}, {ItemType::Zebra, LeagueEnum::Bronze1},
                                        {ItemType::Saw, LeagueEnum::Bronze1},   {ItemType::Cola, LeagueEnum::Bronze1},
                                        {ItemType::Toaster, LeagueEnum::Silver1}, {ItemType::Eggplant, LeagueEnum::Gold1}};
    // The leagues start at 0, 50, 100 and 200 points. Bronze2 and Silver2 have no drop row, which
    // the tests use for leagues that bring no item of their own.
    for (auto [league, threshold] : {std::pair{LeagueEnum::Bronze1, 0}, {LeagueEnum::Bronze2, 50},
                                     {LeagueEnum::Silver1, 100}, {LeagueEnum::Gold1, 200}}) {
        LeagueValuesData::LeagueValuesDataSettings row;
        row.league = league;
        row.needValuesToOpen = threshold;
        assets.leagueValuesData.leagueSettings.push_back(row);
    }
    // Points are drawn from 5 up to but not including 10, and a loss costs half of the draw.
    assets.leagueValuesData.minMaxPlayerLeagueDropValue = {5, 10, 0.5f};
    return assets;
}

// The lottery as runs of equal rows: (kind, tickets) in draw-list order.
Tickets Runs(const std::vector<RewardDropTable::DropItemBattleCount>& lottery) {
    Tickets runs;
    for (const auto& row : lottery) {
        // A new run begins whenever the kind changes, so a kind that came back later would show as
        // a second run. The order is therefore checked together with the counts.
        if (runs.empty() || runs.back().first != row.dropItem) runs.emplace_back(row.dropItem, 0);
        ++runs.back().second;
    }
    return runs;
}

// Order and repeats are kept, since the tests tell drawn items from appended ones by position.
std::vector<int> Ids(const std::vector<const InventoryItemData*>& items) {
    std::vector<int> ids;
    for (const InventoryItemData* item : items) ids.push_back(item->uniqueItemIdentificator);
    return ids;
}

TEST(RewardLottery, TicketsPerUnlockedRowNewestFirst) {
    const DataHolderAssets assets = Balance();
    struct Case {
        const char* name;
        ItemsDropSettings settings;
        LeagueEnum league;
        Tickets expected;
    };
    // The settings are the starting coefficient, the step taken off per unlocked row and the
    // floor; a row gets about 100 tickets per 1.0. From 3.0 with step 0.5 that gives 300, 250,
    // 200, 150 and 100. From 1.25 the step leads to 0.75, below the floor of 1.0, and there it
    // stays. In single precision 1.2 times 100 lands just above 120, and that fraction earns one
    // more ticket, hence 121.
    const Case cases[] = {
        {"defaults: every unlocked row alike", {1.0f, 0.0f, 1.0f}, LeagueEnum::Bronze1,
         {{ItemType::Cola, 100}, {ItemType::Saw, 100}, {ItemType::Zebra, 100}, {ItemType::Shark, 100}}},
        {"falling coefficient down to its floor", {3.0f, 0.5f, 1.0f}, LeagueEnum::Silver1,
         {{ItemType::Toaster, 300}, {ItemType::Cola, 250}, {ItemType::Saw, 200}, {ItemType::Zebra, 150},
          {ItemType::Shark, 100}}},
        {"drops below the floor once, then stays", {1.25f, 0.5f, 1.0f}, LeagueEnum::Silver1,
         {{ItemType::Toaster, 125}, {ItemType::Cola, 75}, {ItemType::Saw, 75}, {ItemType::Zebra, 75},
          {ItemType::Shark, 75}}},
        {"locked rows skipped without a step", {3.0f, 0.5f, 1.0f}, LeagueEnum::Bronze2,
         {{ItemType::Cola, 300}, {ItemType::Saw, 250}, {ItemType::Zebra, 200}, {ItemType::Shark, 150}}},
        {"single precision: 1.2 gives 121", {1.2f, 0.0f, 2.0f}, LeagueEnum::Bronze1,
         {{ItemType::Cola, 121}, {ItemType::Saw, 121}, {ItemType::Zebra, 121}, {ItemType::Shark, 121}}},
        {"single precision: 0.3 gives 31", {0.3f, 0.0f, 1.0f}, LeagueEnum::Bronze1,
         {{ItemType::Cola, 31}, {ItemType::Saw, 31}, {ItemType::Zebra, 31}, {ItemType::Shark, 31}}},
        {"the top league unlocks every row", {1.0f, 0.0f, 1.0f}, LeagueEnum::Mega1,
         {{ItemType::Eggplant, 100}, {ItemType::Toaster, 100}, {ItemType::Cola, 100}, {ItemType::Saw, 100},
          {ItemType::Zebra, 100}, {ItemType::Shark, 100}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Runs(RewardGenerator::Lottery(assets.rewardDropTable, c.league, c.settings)), c.expected) << c.name;
    }
}

TEST(RewardLottery, LossClampKeepsOnePointAboveTheThresholdAndNeverAddsPoints) {
    struct Case {
        int points, threshold, stored, expected;
    };
    // The lowest total a loss may lead to is the threshold plus one. Losing 9 from 105 would give
    // 96, so it is cut to -4, which ends at 101. At 98 that limit lies above the stored points and
    // the difference would be a gain of 3, so the result is held at 0.
    const Case cases[] = {
        {-3, 100, 130, -3},  // well above the threshold
        {-4, 100, 101, 0},   // one point above: nothing to lose
        {-4, 100, 100, 0},   // exactly at the threshold: nothing lost, nothing added
        {-9, 100, 105, -4},  // stops one point above
        {-2, 100, 98, 0},    // below the league's threshold (a stale league): still nothing added
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RewardGenerator::ClampLoss(c.points, c.threshold, c.stored), c.expected)
            << c.points << " at " << c.stored << " over " << c.threshold;
    }
}

// The reward generator with its save records, tunables, statistics and league in a headless engine.
class RewardGeneratorScene : public testsupport::ServicesTest {
protected:
    ChineseItemNames texts;
    DataHolderAssets assets = Balance();
    RewardGenerator* generator = nullptr;
    LeagueController* league = nullptr;

    void SetUp() override {
        // The base class has to set up its services before the objects below are created.
        ServicesTest::SetUp();
        engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
        MakeAds();
        // No frame runs in this method, so the controller has not started yet. Its start would
        // recalculate the league from the points and overwrite the league that many tests set by
        // hand; those tests therefore do not advance frames after setting it.
        league = engine::GameObject::Create("LeagueController")->AddComponent<LeagueController>();
        generator = engine::GameObject::Create("RewardGenerator")->AddComponent<RewardGenerator>();
        // The generator gets a pointer, not a copy, so a test can change the tables afterwards and
        // the next reward follows them.
        generator->assets = &assets;
    }
    LeagueData& Points() { return SLS::Data().LeagueData; }
    InventoryData& Inventory() { return SLS::Data().InventoryData; }
    RemoteConfigData& Tunables() { return *RemoteConfigData::Instance(); }
    // Each line is flattened to name, text and number, so a received Zebra reads "component_get 斑马
    // 1". Missing names and texts become empty, and a number is added only if the event has one.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> out;
        for (const std::string& line : save.Lines("analytics.jsonl")) {
            const nlohmann::json json = nlohmann::json::parse(line);
            std::string text = json.value("name", "") + " " + json.value("text", "");
            if (json.contains("number")) text += " " + std::to_string(json["number"].get<int>());
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(RewardGeneratorScene, BattleRewardDrawsTwoToFourUnlockedItemsEachKindAlike) {
    // With a fixed seed the counts are the same in every run, so the tolerance below cannot fail
    // by chance from one run to the next.
    engine::Random::InitState(11);
    std::map<int, int> sizes;
    std::map<int, int> kinds;
    int draws = 0;
    for (int battle = 0; battle < 300; ++battle) {
        // The argument -1 asks for a battle reward, whose size is drawn from the tunables; a
        // positive number asks for just that many items.
        const std::vector<const InventoryItemData*> items = generator->GenerateItemsReward(-1);
        ++sizes[static_cast<int>(items.size())];
        for (const InventoryItemData* item : items) ++kinds[item->uniqueItemIdentificator];
        draws += static_cast<int>(items.size());
        // The generator's working list must be empty again after each reward, or tickets of one
        // battle would weigh on the next.
        EXPECT_TRUE(generator->randomedList.empty());
    }
    // Exactly three sizes occurred, and the next lines find 2, 3 and 4 among them, so no other
    // size came up.
    EXPECT_EQ(sizes.size(), 3u);
    EXPECT_GT(sizes[2], 0);
    EXPECT_GT(sizes[3], 0);
    EXPECT_GT(sizes[4], 0);
    ASSERT_EQ(kinds.size(), 4u) << "only the four kinds of the first league drop there";
    for (const auto& [id, count] : kinds) {
        // Identifiers 5 and 6 are Toaster and Eggplant, which are locked in the first league.
        EXPECT_LT(id, 5);
        EXPECT_NEAR(static_cast<double>(count) / draws, 0.25, 0.04) << "item " << id;
    }
}

TEST_F(RewardGeneratorScene, CountAndDrawSettingsComeFromTheTunables) {
    // The upper end is excluded, so 6 to 7 leaves 6 as the only possible size, which the loop can
    // then demand of every battle.
    Tunables().minMaxPlayerDropCount = {6, 7};
    Tunables().newItemsDropCoef = {3.0f, 0.5f, 1.0f};
    assets.rewardDropTable.dropTable = {{ItemType::Shark, LeagueEnum::Bronze1}, {ItemType::Zebra, LeagueEnum::Bronze1}};
    engine::Random::InitState(5);
    int sharks = 0;
    int zebras = 0;
    for (int battle = 0; battle < 100; ++battle) {
        const std::vector<const InventoryItemData*> items = generator->GenerateItemsReward(-1);
        ASSERT_EQ(items.size(), 6u);
        // Only two kinds are in the table, so whatever is not a Shark counts as a Zebra.
        for (const InventoryItemData* item : items) (item->type == ItemType::Shark ? sharks : zebras)++;
    }
    // tickets 300 for the last row, 250 for the first
    EXPECT_NEAR(static_cast<double>(zebras) / (sharks + zebras), 300.0 / 550.0, 0.04);
}

TEST_F(RewardGeneratorScene, TheLeaguesOwnUnopenedItemsComeAfterTheDrawnOnes) {
    struct Case {
        const char* name;
        LeagueEnum league;
        int count;
        std::vector<int> opened;
        std::vector<int> added;  // identifiers expected after the drawn items
    };
    // A league item is added only for a battle reward, only if its row opens in precisely the
    // current league, and only while its identifier is not among the opened ones. Gold1 therefore
    // adds Eggplant but not the equally unopened Toaster, whose league is Silver1.
    const Case cases[] = {
        {"first league: never", LeagueEnum::Bronze1, -1, {}, {}},
        {"Silver1 adds its Toaster", LeagueEnum::Silver1, -1, {}, {5}},
        {"until it is marked opened", LeagueEnum::Silver1, -1, {5}, {}},
        {"only rows of exactly this league", LeagueEnum::Gold1, -1, {}, {6}},
        {"a league without a row of its own", LeagueEnum::Silver2, -1, {}, {}},
        {"not for a counted reward", LeagueEnum::Silver1, 1, {}, {}},
    };
    engine::Random::InitState(8);
    for (const Case& c : cases) {
        // Events gather in one file, so it is removed to count only the unlocks of this case.
        std::filesystem::remove(save.File("analytics.jsonl"));
        league->curLeagueValueEnum = c.league;
        Inventory().openedItems = c.opened;
        const std::vector<const InventoryItemData*> items = generator->GenerateItemsReward(c.count);
        const std::vector<int> ids = Ids(items);
        // A battle reward has a random size, so the number of drawn items is what remains after
        // taking off the expected league items.
        const int drawn = c.count == -1 ? static_cast<int>(ids.size() - c.added.size()) : c.count;
        // Stopping here also protects the iterator arithmetic below: with too few items, drawn
        // would be negative and point before the list.
        ASSERT_GE(drawn, c.count == -1 ? 2 : c.count) << c.name;
        EXPECT_EQ(std::vector<int>(ids.begin() + drawn, ids.end()), c.added) << c.name;
        for (int i = 0; i < drawn; ++i) {
            // Drawn items may come from the current or an earlier league; the enum's numbers rise
            // with the leagues, so they can be compared.
            const LeagueEnum opens = assets.rewardDropTable.GetRow(items[static_cast<size_t>(i)]->type)->openInLeague;
            EXPECT_LE(static_cast<int>(opens), static_cast<int>(c.league)) << c.name << ": drawn while locked";
        }
        const std::vector<std::string> events = AnalyticsEvents();
        // Only the start of the text is compared, because the item name and number follow it.
        const auto unlocked = std::count_if(events.begin(), events.end(),
                                            [](const std::string& e) { return e.rfind("component_unlocked", 0) == 0; });
        EXPECT_EQ(unlocked, static_cast<long>(c.added.size())) << c.name;
    }
}

TEST_F(RewardGeneratorScene, AWinThatJumpsOverALeagueGetsThatLeaguesItemToo) {
    engine::Random::InitState(8);
    league->curLeagueValueEnum = LeagueEnum::Gold1;
    Inventory().openedItems.clear();
    // The second argument is the league held before the win. Going from Bronze2 to Gold1 passes
    // Silver1, so the items of both leagues are appended, the lower league first.
    const std::vector<int> ids = Ids(generator->GenerateItemsReward(-1, LeagueEnum::Bronze2));
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(std::vector<int>(ids.end() - 2, ids.end()), (std::vector<int>{5, 6})) << "Silver1's Toaster and Gold1's Eggplant";
    Inventory().openedItems = {5};
    const std::vector<int> again = Ids(generator->GenerateItemsReward(-1, LeagueEnum::Bronze2));
    // Only the last item is checked, because Toaster is unlocked in Gold1 and may still turn up
    // among the drawn ones.
    EXPECT_EQ(again.back(), 6) << "the opened Toaster is not given again as a league item";
}

TEST_F(RewardGeneratorScene, RepeatsRaiseTheCountAndAreListedOnceAsLastAdded) {
    // With a single row in the table every draw is certain, so this test needs no seed.
    assets.rewardDropTable.dropTable = {{ItemType::Zebra, LeagueEnum::Bronze1}};
    // The pairs are identifier and count: three Sharks are owned already, and the list of last
    // additions holds a Shark entry with a count of 7.
    Inventory().itemsInInventory = {{1, 3}};
    Inventory().lastAddedItemsToInventory = {{1, 7}};

    EXPECT_EQ(Ids(generator->GenerateItemsReward(2)), (std::vector<int>{2, 2}));
    assets.rewardDropTable.dropTable = {{ItemType::Shark, LeagueEnum::Bronze1}};
    EXPECT_EQ(Ids(generator->GenerateItemsReward(1)), (std::vector<int>{1}));

    // Shark goes from 3 to 4 and the new Zebra gets 2. In the list of last additions an identifier
    // appears once: Shark's old entry keeps its 7, and Zebra enters with 1 although two were
    // drawn.
    const std::string expected =
        R"({"itemsInInventory":[{"itemIdentificator":1,"itemCount":4},{"itemIdentificator":2,"itemCount":2}],)"
        R"("selectedItems":[],"selectedCharacters":[],"openedItems":[],)"
        R"("lastAddedItemsToInventory":[{"itemIdentificator":1,"itemCount":7},{"itemIdentificator":2,"itemCount":1}]})";
    EXPECT_EQ(store.GetString("InventoryData", ""), expected) << "booked and saved";
    // Statistics are sent per item and not per kind, so two Zebras make two equal events.
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"component_get 斑马 1", "component_get 斑马 1",
                                                           "component_get 鲨鱼 1"}));
    EXPECT_EQ(Statistics(), (std::vector<std::string>{R"(self_components {"components":"斑马","unlock_way":"1"})",
                                                      R"(self_components {"components":"斑马","unlock_way":"1"})",
                                                      R"(self_components {"components":"鲨鱼","unlock_way":"1"})"}));
}

TEST_F(RewardGeneratorScene, NothingToDrawGivesNoItems) {
    // One row fails on its league and the other on the catalogue, which has no item of that type.
    // Even a request for three items must then end with none, and with nothing booked.
    assets.rewardDropTable.dropTable = {{ItemType::Toaster, LeagueEnum::Silver1}, {ItemType::Nike, LeagueEnum::Bronze1}};
    EXPECT_TRUE(generator->GenerateItemsReward(3).empty()) << "Toaster is locked, Nike is not in the catalogue";
    EXPECT_TRUE(Inventory().itemsInInventory.empty());
}

TEST_F(RewardGeneratorScene, SameSeedSameRewards) {
    league->curLeagueValueEnum = LeagueEnum::Gold1;
    // Without this the first run would receive the fixed reward for a new save and set the flag
    // itself, and the second run would follow different rules.
    Points().isEndLeagueTutorial.SetValue(true);
    const auto run = [this] {
        // The seed is set inside the run, so that both runs read the same sequence from its
        // beginning.
        engine::Random::InitState(42);
        std::vector<int> out = Ids(generator->GenerateItemsReward(-1));
        out.push_back(static_cast<int>(generator->GenerateLeagueReward(10.0f, 20.0f, true)));
        return out;
    };
    const std::vector<int> first = run();
    EXPECT_EQ(run(), first);
}

TEST_F(RewardGeneratorScene, LeaguePointsPerDrawnValue) {
    // points range 5 to 10 (top excluded); league Silver1 at threshold 100
    struct Case {
        const char* name;
        bool isWin;
        int stored;
        float onLoseCoef;
        std::map<int, int> byDraw;  // drawn value -> points
    };
    // Halves are rounded to the even neighbour: a draw of 5 gives 2.5 and costs 2, while 7 gives
    // 3.5 and costs 4. A coefficient of 0 means the whole draw is lost. At 106 points the lowest
    // total allowed is 101, so even a draw of 9 costs only 5.
    const Case cases[] = {
        {"win: the draw itself", true, 130, 0.5f, {{5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
        {"loss at half, halves to even", false, 130, 0.5f, {{5, -2}, {6, -3}, {7, -4}, {8, -4}, {9, -4}}},
        {"loss without a coefficient takes the draw", false, 130, 0.0f, {{5, -5}, {6, -6}, {7, -7}, {8, -8}, {9, -9}}},
        {"loss near the threshold stops one above", false, 106, 0.0f, {{5, -5}, {6, -5}, {7, -5}, {8, -5}, {9, -5}}},
        {"loss one above the threshold", false, 101, 0.5f, {{5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}},
        {"loss exactly at the threshold: a loss never adds points", false, 100, 0.5f, {{5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}},
    };
    league->curLeagueValueEnum = LeagueEnum::Silver1;
    Points().isEndLeagueTutorial.SetValue(true);
    for (const Case& c : cases) {
        assets.leagueValuesData.minMaxPlayerLeagueDropValue.onLoseCoef = c.onLoseCoef;
        Points().leagueValue.SetValue(c.stored);
        std::set<int> seen;
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            // The test makes the draw itself, then sets the same seed again so that the generator
            // gets the same number. This holds only while the league reward begins with this very
            // draw from 5 to 10; another random call before it would break the pairing.
            engine::Random::InitState(seed);
            const int drawn = engine::Random::Range(5, 10);
            engine::Random::InitState(seed);
            // The expected points depend only on the draw, the result and the stored points, not
            // on the two numbers passed here.
            const float points = generator->GenerateLeagueReward(100.0f, 5.0f, c.isWin);
            EXPECT_EQ(points, static_cast<float>(c.byDraw.at(drawn))) << c.name << ", drawn " << drawn;
            seen.insert(drawn);
        }
        // The 40 seeds have to reach all five values, otherwise part of the table would go
        // unchecked.
        EXPECT_EQ(seen.size(), 5u) << c.name << ": every draw from 5 to 9";
        EXPECT_EQ(Points().leagueValue.Value(), c.stored) << "the screens add the points themselves";
    }
}

TEST_F(RewardGeneratorScene, FirstResultOfANewSaveGivesFifteenWonOrLost) {
    for (const bool isWin : {true, false}) {
        // Both the store and the loaded record go back to a new save, as the first pass leaves the
        // flag set and the second would no longer get the fixed reward.
        store.DeleteAll();
        SLS::Data().LeagueData.LoadInternal();
        league->curLeagueValueEnum = LeagueEnum::Bronze1;
        ASSERT_FALSE(Points().isEndLeagueTutorial.Value());

        EXPECT_EQ(generator->GenerateLeagueReward(1.0f, 1.0f, isWin), 15.0f) << isWin;
        EXPECT_TRUE(Points().isEndLeagueTutorial.Value());
        // The flag is saved at once, while the points still read 25: the 15 are returned and not
        // added.
        EXPECT_EQ(store.GetString("LeagueData", ""), R"({"leagueValue":{"value":25},"isEndLeagueTutorial":{"value":true}})");

        // the second one follows the rules: 25 points in Bronze1 (threshold 0)
        const float second = generator->GenerateLeagueReward(1.0f, 1.0f, isWin);
        // A win gives the plain draw of 5 to 9. A loss takes half of it, rounded to 2 up to 4, and
        // 25 points are far enough above the threshold of 0 that nothing is cut.
        if (isWin) {
            EXPECT_GE(second, 5.0f);
            EXPECT_LE(second, 9.0f);
        } else {
            EXPECT_GE(second, -4.0f);
            EXPECT_LE(second, -2.0f);
        }
    }
}

TEST_F(RewardGeneratorScene, ShippedTableRewardsEveryLeague) {
    // The shipped tables replace the small balance of the fixture. An empty text means that
    // loading succeeded, and the loop would prove little without that.
    ASSERT_EQ(assets.LoadAssets(testsupport::DataDir()), "");
    engine::Random::InitState(3);
    for (const auto& row : assets.leagueValuesData.leagueSettings) {
        league->curLeagueValueEnum = row.league;
        // Cleared for each league so that its own item still counts as unopened and is appended.
        Inventory().openedItems.clear();
        const std::vector<const InventoryItemData*> items = generator->GenerateItemsReward(-1);
        // Every league but the first brings one item of its own, so the bounds of 2 to 4 drawn
        // items move up by one.
        const size_t unlocks = row.league == LeagueEnum::Bronze1 ? 0 : 1;
        ASSERT_GE(items.size(), 2 + unlocks) << static_cast<int>(row.league);
        ASSERT_LE(items.size(), 4 + unlocks) << static_cast<int>(row.league);
        // The appended item is left out here. Adding unlocks on the left, instead of subtracting
        // it from the size, keeps the unsigned numbers from wrapping.
        for (size_t i = 0; i + unlocks < items.size(); ++i) {
            const auto* drop = assets.rewardDropTable.GetRow(items[i]->type);
            ASSERT_NE(drop, nullptr);
            EXPECT_LE(static_cast<int>(drop->openInLeague), static_cast<int>(row.league));
        }
        if (unlocks) {
            EXPECT_EQ(assets.rewardDropTable.GetRow(items.back()->type)->openInLeague, row.league);
        }
    }
}

TEST_F(RewardGeneratorScene, WithoutTheLeagueControllerTheStoredPointsTellTheLeague) {
    engine::Destroy(league->gameObject());
    // The controller is gone only after this frame; before it, the league would still be read from
    // the controller instead of the points.
    Frames(1);
    ASSERT_EQ(LeagueController::Instance(), nullptr);
    Points().leagueValue.SetValue(130);  // Silver1
    const std::vector<int> ids = Ids(generator->GenerateItemsReward(-1));
    ASSERT_FALSE(ids.empty());
    // Nothing has been opened, so Silver1's own item is appended last, just as it is with a
    // controller.
    EXPECT_EQ(ids.back(), 5) << "Silver1's Toaster";

    Points().isEndLeagueTutorial.SetValue(true);
    Points().leagueValue.SetValue(101);  // one above Silver1's threshold
    // At 101 a loss is already at its limit, whatever is drawn, so 0 shows that the threshold of
    // Silver1 was found from the points alone.
    EXPECT_EQ(generator->GenerateLeagueReward(0.0f, 0.0f, false), 0.0f);
}

}  // namespace
