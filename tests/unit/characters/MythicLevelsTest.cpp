/*
 * Checks the experience thresholds that MythicLevelsData derives from its curve, and the reverse
 * lookup from experience to level. Each test starts from the table built by Levels(), whose
 * straight curve keeps the expected values easy to work out by hand: level n from 1 to 10 needs
 * 100 * n.
 */
#include <gtest/gtest.h>

#include "characters/MythicLevelsData.h"

namespace {

// a straight curve from 0 to 1, so curve(t) = t
MythicLevelsData Levels() {
    MythicLevelsData data;
    data.defaultNeedXP = 100.0f;
    data.maxLevel = 10;
    data.coef = 0.09f;  // scale 900
    data.dificultyCurve.keys = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    return data;
}

TEST(MythicLevels, NeedXPFollowsTheCurve) {
    const MythicLevelsData data = Levels();
    EXPECT_FLOAT_EQ(data.GetNeedXP(0), data.GetNeedXP(1));
    EXPECT_FLOAT_EQ(data.GetNeedXP(1), 100.0f);
    EXPECT_NEAR(data.GetNeedXP(9), 100.0f + 900.0f * 8.0f / 9.0f, 0.01f);
    EXPECT_FLOAT_EQ(data.GetNeedXP(10), 1000.0f);
    EXPECT_FLOAT_EQ(data.GetNeedXP(25), 1000.0f);
}

TEST(MythicLevels, OneLevelTableSitsAtTheCurveStart) {
    MythicLevelsData data = Levels();
    // A single level leaves no span to place a level on, so level 5 still costs the starting 100,
    // and even 5000 experience stays at level 0.
    data.maxLevel = 1;
    EXPECT_FLOAT_EQ(data.GetNeedXP(5), 100.0f);
    EXPECT_EQ(data.GetLevelByValue(5000.0f), 0);
}

TEST(MythicLevels, LevelByValue) {
    MythicLevelsData data = Levels();
    struct Case {
        float xp;
        int level;
    };
    const Case cases[] = {
        {0.0f, 0},      // below level 0's threshold
        {99.9f, 0},
        {100.0f, 1},    // levels 0 and 1 share a threshold: the higher one
        {1e9f, 9},      // never above maxLevel - 1
    };
    for (const Case& c : cases) EXPECT_EQ(data.GetLevelByValue(c.xp), c.level) << c.xp;
    // exactly a level's threshold reaches it
    const float level2 = data.GetNeedXP(2);
    EXPECT_NEAR(level2, 200.0f, 0.01f);
    EXPECT_EQ(data.GetLevelByValue(level2), 2);
    // Half a point short, at 199.5, is still level 1.
    EXPECT_EQ(data.GetLevelByValue(level2 - 0.5f), 1);
    // By now the lookups have filled the table, one entry for each level from 0 to 9.
    EXPECT_EQ(data.pointMass.size(), 10u);
}

TEST(MythicLevels, DebugValueCopiesTheTable) {
    MythicLevelsData data = Levels();
    data.DebugValue();
    ASSERT_EQ(data.pointTest.size(), 10u);
    EXPECT_EQ(data.pointTest[9].a, 9);
    EXPECT_FLOAT_EQ(data.pointTest[9].b, data.GetNeedXP(9));
}

}  // namespace
