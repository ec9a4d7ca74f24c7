/*
 * Feeds remotely configured arena values, usable and broken, to Raids::CheckArenaValues and checks
 * what it leaves behind. The function edits its first argument in place and falls back on the
 * second, so each row starts from fresh values and a fresh Shipped(). The strings it returns and
 * the captured log lines must agree in number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arena/ArenaValuesCheck.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"
#include "unit/platform/TempFolder.h"

namespace {

using Entry = RemoteConfigData::EnemyInRaidWeighted;
using ArenaValues = RemoteConfigData::ArenaValues;

ArenaValues Shipped() {
    ArenaValues values;
    values.enemyInArenaBattle.enemyInRaid = {{1, 20}, {2, 50}, {3, 30}};
    values.arenaBattlePointRewardMinMax = {15.0f, 30.0f};
    return values;
}

// The count must not be negative: the cast would turn -1 into an enormous size.
std::vector<Entry> Entries(int count, Entry entry) { return std::vector<Entry>(static_cast<size_t>(count), entry); }

// count and weight of each entry
std::vector<std::pair<int, int>> Pairs(const std::vector<Entry>& entries) {
    std::vector<std::pair<int, int>> pairs;
    for (const Entry& e : entries) pairs.emplace_back(e.enemyCount, e.weight);
    return pairs;
}

TEST(ArenaValuesCheck, OutsideValuesAreMendedOrReplacedAndLogged) {
    struct Case {
        const char* what;
        std::vector<Entry> enemyInRaid;
        glm::vec2 reward;
        std::vector<Entry> expectedEnemies;
        glm::vec2 expectedReward;
        size_t lines;
    };
    // NaN compares false with every number, so a plain "too small" test lets it through. One bad
    // bound replaces the whole range: {10, nan} becomes {15, 30}, not {10, 30}.
    const float nan = std::nanf("");
    const Case cases[] = {
        {"usable values stay", {{1, 5}, {3, 1}}, {10, 40}, {{1, 5}, {3, 1}}, {10, 40}, 0},
        {"armies larger than the slots shrink", {{7, 5}, {2, 1}}, {10, 40}, {{3, 5}, {2, 1}}, {10, 40}, 1},
        {"an empty army grows to one", {{0, 5}, {-2, 5}}, {10, 40}, {{1, 5}, {1, 5}}, {10, 40}, 2},
        {"a huge weight is bounded", {{2, 2000000000}}, {10, 40}, {{2, Raids::MaxEnemyCountWeight}}, {10, 40}, 1},
        {"a long list is cut", Entries(40, {2, 1}), {10, 40}, Entries(Raids::MaxEnemyCountEntries, {2, 1}), {10, 40}, 1},
        {"an empty list is the shipped one", {}, {10, 40}, Shipped().enemyInArenaBattle.enemyInRaid, {10, 40}, 1},
        {"no weight is the shipped list", {{2, 0}, {3, -1}}, {10, 40}, Shipped().enemyInArenaBattle.enemyInRaid, {10, 40}, 1},
        {"a negative reward is the shipped range", {{2, 1}}, {-10, 40}, {{2, 1}}, {15, 30}, 1},
        {"a reward that is no number is the shipped range", {{2, 1}}, {10, nan}, {{2, 1}}, {15, 30}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The captured log is shared by the rows; without clearing it, the lines of earlier rows
        // would be counted again.
        engine::Log::ClearCaptured();
        ArenaValues values;
        values.enemyInArenaBattle.enemyInRaid = c.enemyInRaid;
        values.arenaBattlePointRewardMinMax = c.reward;
        const std::vector<std::string> replaced = Raids::CheckArenaValues(values, Shipped());
        EXPECT_EQ(Pairs(values.enemyInArenaBattle.enemyInRaid), Pairs(c.expectedEnemies));
        EXPECT_EQ(values.arenaBattlePointRewardMinMax, c.expectedReward);
        EXPECT_EQ(replaced.size(), c.lines);
        EXPECT_EQ(engine::Log::Lines().size(), c.lines) << "each replacement is logged";
    }
}

TEST(ArenaValuesCheck, TheShippedValuesNeedNoMending) {
    ASSERT_EQ(RemoteConfigData::LoadEditorArenaValues(testsupport::DataDir()), "");
    // A copy, because the check writes to its first argument while it reads the second as the
    // fallback.
    ArenaValues shipped = RemoteConfigData::editorArenaValues;
    EXPECT_TRUE(Raids::CheckArenaValues(shipped, RemoteConfigData::editorArenaValues).empty());
}

}  // namespace
