#pragma once
#include "characters/AddStatsData.h"
#include "characters/MythicLevelsData.h"

// The sums of a mythic upgrade: the podium character's experience grows by the power of every
// fed character, and every level gained adds the table's hit points and damage.
struct MythicExperience {
    float startXP = 0.0f;
    float newXP = 0.0f;
    int startLevel = 0;
    int newLevel = 0;

    // a character of this experience, nothing fed yet
    static MythicExperience Of(MythicLevelsData& levels, float xp);
    // a character at the table's top level has nothing left to gain, so it takes no food
    static bool IsTopLevel(const MythicLevelsData& levels, int level) { return level >= levels.maxLevel - 1; }

    int Gained() const { return newLevel - startLevel; }
    // One more fed character of that power.
    void Feed(MythicLevelsData& levels, float power);
    // The added stats after the upgrade: hit points and damage grow for every level gained.
    AddStatsData Applied(const MythicLevelsData& levels, AddStatsData stats) const;
    // Seconds over which the fed characters are eaten: a small gain eats in half the time.
    static float EatingTime(float upgradeAnimationTime, int gained) {
        return gained <= 3 ? upgradeAnimationTime * 0.5f : upgradeAnimationTime;
    }
};
