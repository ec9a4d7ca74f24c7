/*
 * Checks the league table and its lookups without a scene. LeagueForPoints walks the rows in table
 * order and takes the last one whose threshold is reached, and GetCurLeague and GetNextLeague find
 * rows by league. Both lookups return pointers into the table, so they are valid only as long as
 * its rows stay where they are.
 */
#include <gtest/gtest.h>

#include "../characters/FakeTexts.h"
#include "progression/LeagueController.h"
#include "progression/LeagueValuesData.h"

namespace {

using LeagueEnum = LeagueValuesData::LeagueEnum;

// Rows keep the order in which they are given and are not sorted, which the cases with unordered
// and equal thresholds depend on.
LeagueValuesData Table(std::vector<std::pair<LeagueEnum, int>> rows) {
    LeagueValuesData table;
    for (const auto& [league, threshold] : rows) {
        LeagueValuesData::LeagueValuesDataSettings row;
        row.league = league;
        row.needValuesToOpen = threshold;
        table.leagueSettings.push_back(row);
    }
    return table;
}

TEST(LeagueLadder, LeagueOfTheLastQualifyingRow) {
    const LeagueValuesData ordered =
        Table({{LeagueEnum::Bronze1, 0}, {LeagueEnum::Bronze2, 100}, {LeagueEnum::Bronze3, 200}});
    const LeagueValuesData unordered =
        Table({{LeagueEnum::Bronze1, 0}, {LeagueEnum::Bronze3, 200}, {LeagueEnum::Bronze2, 100}});
    const LeagueValuesData sameThreshold = Table({{LeagueEnum::Bronze1, 0}, {LeagueEnum::Silver1, 0}});
    const LeagueValuesData empty;
    struct Case {
        const char* name;
        // Held by reference, so the tables must be declared before the cases and outlive them.
        const LeagueValuesData& table;
        int points;
        LeagueEnum current;
        LeagueEnum expected;
    };
    // Table order decides, not the highest threshold: with 250 points in the unordered table all
    // three rows qualify, and Bronze2 wins because it comes last. When no row qualifies, the
    // league passed in is returned.
    const Case cases[] = {
        {"first run points", ordered, 25, LeagueEnum::Bronze1, LeagueEnum::Bronze1},
        {"exactly at a threshold", ordered, 100, LeagueEnum::Bronze1, LeagueEnum::Bronze2},
        {"one below", ordered, 199, LeagueEnum::Bronze1, LeagueEnum::Bronze2},
        {"rows out of order", unordered, 250, LeagueEnum::Bronze1, LeagueEnum::Bronze2},
        {"later of two equal thresholds", sameThreshold, 0, LeagueEnum::Bronze1, LeagueEnum::Silver1},
        {"below every threshold keeps the league", ordered, -5, LeagueEnum::Gold1, LeagueEnum::Gold1},
        {"empty table keeps the league", empty, 500, LeagueEnum::Silver2, LeagueEnum::Silver2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeagueController::LeagueForPoints(c.table, c.points, c.current), c.expected) << c.name;
    }
}

// The numbers are not consecutive, so a league cannot be turned into the next one by adding 1;
// that step has to go through the table.
TEST(LeagueLadder, EnumKeepsItsGappedValues) {
    EXPECT_EQ(static_cast<int>(LeagueEnum::Silver1), 10);
    EXPECT_EQ(static_cast<int>(LeagueEnum::Diamond2), 41);
    EXPECT_EQ(static_cast<int>(LeagueEnum::Diamond3), 43);
    EXPECT_EQ(static_cast<int>(LeagueEnum::Mega1), 50);
}

TEST(LeagueLadder, CurrentAndNextRows) {
    // Mega1 stands in two rows. The current row is the first match, at 20, and the next row is the
    // one after that match, at 30, although it is the same league.
    const LeagueValuesData table =
        Table({{LeagueEnum::Diamond3, 10}, {LeagueEnum::Mega1, 20}, {LeagueEnum::Mega1, 30}});
    EXPECT_EQ(table.GetCurLeague(LeagueEnum::Mega1)->needValuesToOpen, 20);
    EXPECT_EQ(table.GetCurLeague(LeagueEnum::Gold1), nullptr);
    EXPECT_EQ(table.GetNextLeague(LeagueEnum::Diamond3)->needValuesToOpen, 20);
    EXPECT_EQ(table.GetNextLeague(LeagueEnum::Mega1)->needValuesToOpen, 30);

    const LeagueValuesData endsWithMega = Table({{LeagueEnum::Diamond3, 10}, {LeagueEnum::Mega1, 20}});
    // The last row has no successor and returns itself, so a caller at the top still gets a row.
    // Comparing addresses shows that it is the table's own entry.
    EXPECT_EQ(endsWithMega.GetNextLeague(LeagueEnum::Mega1), &endsWithMega.leagueSettings[1]);
    // A league that is not in the table gives null, unlike the last row.
    EXPECT_EQ(endsWithMega.GetNextLeague(LeagueEnum::Bronze1), nullptr);
}

TEST(LeagueLadder, LeagueNameIsWordBlankNumber) {
    const FakeTexts texts;
    LeagueValuesData::LeagueValuesDataSettings row;
    row.leagueType = "Silver";
    row.leagueNumber = "2";
    EXPECT_EQ(row.leagueName(), "Silver 2");
}

}  // namespace
