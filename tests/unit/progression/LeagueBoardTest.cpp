#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "progression/LeagueUIController.h"
#include "support/EngineFixture.h"

namespace {

using Entry = LeagueUIController::LeagueUILocalData;

// A board written as its entries top to bottom: "R30" a rival with 30 points, "H100" the header of
// a league reached at 100, "P25" the player.
class LeagueBoard : public testsupport::EngineTest {
protected:
    std::vector<Entry> Board(const std::vector<std::string>& rows) {
        std::vector<Entry> entries;
        for (const std::string& row : rows) {
            Entry entry;
            entry.leaguePoint = std::stoi(row.substr(1));
            entry.isPlayer = row[0] == 'P';
            engine::GameObject* go = engine::GameObject::Create(row);
            if (row[0] == 'H')
                entry.partLocation = go->AddComponent<LeagueUIPartLocation>();
            else
                entry.part = go->AddComponent<LeagueUIPart>();
            entries.push_back(entry);
        }
        return entries;
    }
};

TEST_F(LeagueBoard, TheRowScrollsOnlyWhenItPassesAnEntry) {
    const struct {
        std::vector<std::string> board;
        int newPoints;
        bool scrolls;
    } cases[] = {
        {{"R40", "R30", "P25", "R10"}, 28, false},          // the nearest above is not reached
        {{"R40", "R30", "P25", "R10"}, 31, true},           // passed
        {{"R40", "R30", "P25", "R10"}, 30, false},          // equal points do not pass
        {{"R140", "P130", "R128", "R50"}, 127, true},       // a loss past the lowest rival's points
        {{"R140", "P130", "R128"}, 128, false},             // a loss to the points of the rival below
        {{"R140", "R135", "P130"}, 100, false},             // already at the bottom
        {{"H200", "P130", "R60"}, 210, true},               // a header counts as an entry to pass
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeagueUIController::PassesAnEntry(Board(c.board), c.newPoints), c.scrolls)
            << c.board.front() << "… to " << c.newPoints;
    }
}

TEST_F(LeagueBoard, TheRowLandsAboveTheRivalWithTheMostPointsNotAboveItsOwn) {
    const struct {
        std::vector<std::string> board;
        int newPoints;
        int landing;  // the entry the player's row lands above
    } cases[] = {
        {{"R40", "R30", "R30", "P25", "R10"}, 31, 1},  // above the first of the rivals with equal points
        {{"R40", "R30", "P25", "R10"}, 45, 0},         // past the leader
        {{"R140", "P130", "R128", "R50"}, 127, 3},     // a loss lands above the next lower rival
        {{"R140", "P130", "R128", "R50"}, 20, 3},      // nobody as low: the entry with the fewest points
        // the row never ends below the header of a league its points reach
        {{"R110", "H100", "R98", "P97"}, 105, 1},
        {{"R110", "H100", "P97", "R96"}, 100, 1},
        {{"R110", "H100", "R98", "P97"}, 99, 2},
    };
    for (const auto& c : cases) {
        const std::vector<Entry> board = Board(c.board);
        const int target = LeagueUIController::FindMoveTarget(board, c.newPoints);
        EXPECT_EQ(LeagueUIController::LandingIndex(board, target, c.newPoints), c.landing)
            << c.board.front() << "… to " << c.newPoints;
    }
}

TEST_F(LeagueBoard, SortingPutsMorePointsFirst) {
    std::vector<Entry> board = Board({"R10", "H100", "P25", "R300", "R25"});
    LeagueUIController::SortFromPoint(board);
    std::vector<int> points;
    for (const Entry& entry : board) points.push_back(entry.leaguePoint);
    EXPECT_EQ(points, (std::vector<int>{300, 100, 25, 25, 10}));
}

}  // namespace
