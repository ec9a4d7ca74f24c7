/*
 * Levels are looked up again from the summed experience, so one large meal can raise several
 * levels at once.
 */
#include "merge/MythicExperience.h"

MythicExperience MythicExperience::Of(MythicLevelsData& levels, float xp) {
    const int level = levels.GetLevelByValue(xp);
    return {xp, xp, level, level};
}

void MythicExperience::Feed(MythicLevelsData& levels, float power) {
    newXP += power;
    newLevel = levels.GetLevelByValue(newXP);
}

AddStatsData MythicExperience::Applied(const MythicLevelsData& levels, AddStatsData stats) const {
    // Three levels gained add three times the one-level amounts.
    stats.hp += levels.oneLevelAdd_Hp * static_cast<float>(Gained());
    stats.damage += levels.oneLevelAdd_Damage * static_cast<float>(Gained());
    return stats;
}
