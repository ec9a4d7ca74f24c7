/*
 * Checks the league record's text form in an in-memory store: its first-run values, the exact JSON
 * it saves, and a cell that writes the whole record back when changed.
 */
#include <gtest/gtest.h>

#include "progression/LeagueData.h"
#include "support/MemoryPrefs.h"

namespace {

class LeagueDataRecord : public ::testing::Test {
protected:
    testsupport::MemoryPrefs store;
};

TEST_F(LeagueDataRecord, FirstRunTextAndRoundTrip) {
    LeagueData data;
    data.Load();
    EXPECT_EQ(data.leagueValue.Value(), 25);
    // Loading without a stored record fills in the defaults but writes nothing; the key appears
    // only with Save.
    EXPECT_FALSE(store.HasKey("LeagueData"));
    data.Save();
    EXPECT_EQ(store.GetString("LeagueData", ""), R"({"leagueValue":{"value":25},"isEndLeagueTutorial":{"value":false}})");

    store.SetString("LeagueData", R"({"leagueValue":{"value":130},"isEndLeagueTutorial":{"value":true}})");
    // A second object is used so that the values below must come from the stored text.
    LeagueData loaded;
    loaded.Load();
    EXPECT_EQ(loaded.leagueValue.Value(), 130);
    EXPECT_TRUE(loaded.isEndLeagueTutorial.Value());
    loaded.leagueValue.SetValue(131);  // a cell read from text saves its record
    EXPECT_EQ(store.GetString("LeagueData", ""), R"({"leagueValue":{"value":131},"isEndLeagueTutorial":{"value":true}})");
}

}  // namespace
