/*
 * Checks how fed power turns into experience, levels, added stats and eating time. Each table case
 * starts a record from a stored total, feeds it one power after another and reads the level gain
 * back from that same record. The level table is straight, so every expected number can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "merge/MythicExperience.h"

namespace {

// a straight table: level L begins at L x 1000 experience, levels 0 to 9
MythicLevelsData Levels() {
    MythicLevelsData data;
    data.defaultNeedXP = 1000.0f;
    data.maxLevel = 10;
    data.coef = 0.9f;  // scale 9000
    data.oneLevelAdd_Hp = 15.0f;
    data.oneLevelAdd_Damage = 2.0f;
    // Both keys lie on the line from (0, 0) to (1, 1) with slope 1, so 3000 of 9000 experience, a
    // third, is level 3 of 9.
    data.dificultyCurve.keys = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    return data;
}

struct Feeding {
    const char* what;
    float startXP;
    std::vector<float> fedPowers;
    float newXP;
    int startLevel, newLevel;
    float addedHp, addedDamage;
    float eatingTime;  // of a run of 2.4 s
};

TEST(MythicExperience, FedPowerBecomesExperienceAndLevelsBecomeStats) {
    // In the last case 8500 + 3000 keeps all 11500 experience, but the level stops at 9, so the
    // stats of one level are added.
    const Feeding cases[] = {
        {"two characters, one level", 3000.0f, {700.0f, 500.0f}, 4200.0f, 3, 4, 15.0f, 2.0f, 1.2f},
        {"three characters, three levels", 3000.0f, {700.0f, 500.0f, 1800.0f}, 6000.0f, 3, 6, 45.0f, 6.0f, 1.2f},
        {"four levels eat in the whole time", 3000.0f, {2500.0f, 1500.0f, 500.0f}, 7500.0f, 3, 7, 60.0f, 8.0f, 2.4f},
        {"inside the level", 3000.0f, {300.0f, 200.0f, 100.0f}, 3600.0f, 3, 3, 0.0f, 0.0f, 1.2f},
        {"past the top level", 8500.0f, {3000.0f}, 11500.0f, 8, 9, 15.0f, 2.0f, 1.2f},
    };
    for (const Feeding& c : cases) {
        SCOPED_TRACE(c.what);
        MythicLevelsData levels = Levels();
        MythicExperience experience = MythicExperience::Of(levels, c.startXP);
        for (const float power : c.fedPowers) experience.Feed(levels, power);
        EXPECT_FLOAT_EQ(experience.newXP, c.newXP);
        EXPECT_EQ(experience.startLevel, c.startLevel);
        EXPECT_EQ(experience.newLevel, c.newLevel);

        AddStatsData before;
        before.hp = 100.0f;
        before.damage = 10.0f;
        before.moveSpeed = 3.0f;
        const AddStatsData after = experience.Applied(levels, before);
        EXPECT_FLOAT_EQ(after.hp, before.hp + c.addedHp);
        EXPECT_FLOAT_EQ(after.damage, before.damage + c.addedDamage);
        EXPECT_FLOAT_EQ(after.moveSpeed, before.moveSpeed) << "only hit points and damage grow";
        // Gains of 0, 1 and 3 levels take half the run, 2.4 / 2 = 1.2 s; the gain of 4 takes all
        // of it.
        EXPECT_FLOAT_EQ(MythicExperience::EatingTime(2.4f, experience.Gained()), c.eatingTime);
    }
}

TEST(MythicExperience, OnlyTheTopLevelRefusesFood) {
    const MythicLevelsData levels = Levels();
    EXPECT_FALSE(MythicExperience::IsTopLevel(levels, 8));
    EXPECT_TRUE(MythicExperience::IsTopLevel(levels, 9));
}

}  // namespace
