/*
 * Drives the statistics calls of the ad manager and checks which ones are really sent and which
 * are held back by marks kept in the key-value store. The fixture supplies the manager and the
 * store, and Statistics() returns what was sent, compared as a complete list in order. Because the
 * marks live in the store, the result of a call depends on the calls before it. The last test
 * swaps in a store that counts flushes.
 */
#include <gtest/gtest.h>

#include "unit/services/ServicesFixture.h"

namespace {

class StatisticsMarks : public testsupport::ServicesTest {};

TEST_F(StatisticsMarks, LevelReportsAreSentOnlyAboveTheirStoredMark) {
    struct Case {
        const char* name;
        std::vector<std::pair<char, int>> calls;  // E enter, F finish, X fail
        std::vector<std::string> sent;
    };
    // Between finish and fail the order matters: a finish at 3 silences a later fail at 3, but a
    // fail at 4 leaves the finish at 4 free to be sent.
    const Case cases[] = {
        {"entering twice", {{'E', 5}, {'E', 5}}, {"level_start 5"}},
        {"a lower level after a higher", {{'E', 5}, {'E', 4}, {'E', 6}}, {"level_start 5", "level_start 6"}},
        {"finish then fail", {{'F', 3}, {'X', 3}}, {"level_finish 3"}},
        {"fail then finish", {{'X', 4}, {'F', 4}}, {"level_fail 4", "level_finish 4"}},
        {"fail twice", {{'X', 2}, {'X', 2}}, {"level_fail 2"}},
    };
    for (const Case& c : cases) {
        // Marks and sent lines would outlive a case. Without this clearing, the mark 5 left by the
        // first case would suppress the level_start 5 expected in the second.
        store.DeleteAll();
        std::filesystem::remove(save.File("statistics.jsonl"));
        NativeAdManger* ads = MakeAds();
        for (const auto& [kind, level] : c.calls) {
            if (kind == 'E') ads->LevelEnterStat(level);
            if (kind == 'F') ads->LevelSueccessStat(level);
            if (kind == 'X') ads->LevelFailStat(level);
        }
        EXPECT_EQ(Statistics(), c.sent) << c.name;
    }
}

TEST_F(StatisticsMarks, RarityMarkStartsAtOneAndEachHigherRarityIsSentOnce) {
    NativeAdManger* ads = MakeAds();
    // 1 equals the starting mark and is dropped. 2 is sent once, then 3; the later 1 and 3 are not
    // above the mark, and 6 is sent although 4 and 5 never came.
    for (int mark : {1, 2, 2, 3, 1, 3, 6}) ads->CreatMerge(mark);
    EXPECT_EQ(Statistics(), (std::vector<std::string>{R"(self_merge {"rarity":"2"})", R"(self_merge {"rarity":"3"})",
                                                      R"(self_merge {"rarity":"6"})"}));
    EXPECT_EQ(store.GetInt("CreatMergeType"), 6);
}

TEST_F(StatisticsMarks, HomeScreenArenaAndItemReports) {
    NativeAdManger* ads = MakeAds();
    ads->ShowLoadingTj();
    ads->ShowgameMenu();
    ads->ShowgameMenu();
    ads->StartArenaBattle();
    // The flag is reported as 1 for true and 2 for false, not as 1 and 0.
    ads->ArenaBattleResult(true);
    ads->ArenaBattleResult(false);
    ads->GetComponents("鲨鱼", 3);
    EXPECT_EQ(store.GetInt("ShowgameMenu"), 2);
    EXPECT_EQ(store.GetInt("ArenaLevel"), 1);
    EXPECT_EQ(Statistics(), (std::vector<std::string>{
                                "app_loading_show", "app_home_show", "app_home_show", R"(self_arena {"times":"1"})",
                                R"(self_arena {"result":"1"})", R"(self_arena {"result":"2"})",
                                R"(self_components {"components":"鲨鱼","unlock_way":"3"})"}));
}

// Counts flushes, to see which writes reach the disk at once.
class CountingStore : public engine::MemoryStore {
public:
    int saves = 0;
    void Save() override { ++saves; }
};

TEST_F(StatisticsMarks, CountersAndOnceOnlyMarksFlushTheStoreLevelMarksDoNot) {
    CountingStore counting;
    // Installed before the first report, so that the flushes counted below go through this Save().
    engine::SetPrefs(&counting);
    NativeAdManger* ads = MakeAds();
    ads->LevelEnterStat(1);
    ads->LevelSueccessStat(1);
    ads->LevelFailStat(2);
    EXPECT_EQ(counting.saves, 0);
    GlobalDate::SetLevel(3);
    EXPECT_EQ(counting.saves, 1);
    ads->CreatMerge(2);
    ads->ShowgameMenu();
    ads->StartArenaBattle();
    // One flush from SetLevel plus one each from the merge mark, the menu counter and the arena
    // counter: 1 + 3 = 4.
    EXPECT_EQ(counting.saves, 4);
    EXPECT_EQ(GlobalDate::Level(), 3);
}

}  // namespace
