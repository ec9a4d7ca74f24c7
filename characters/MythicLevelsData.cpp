/*
 * Turns experience into a level by rebuilding a threshold table from the curve and scanning it on
 * each lookup.
 */
#include "characters/MythicLevelsData.h"

#include "engine/math/MathUtil.h"

float MythicLevelsData::GetNeedXP(int level) const {
    // A single level would divide by zero, hence the special case. With maxLevel 11, level 6 reads
    // the curve at 5 / 10 = 0.5.
    const float t =
        maxLevel == 1 ? 0.0f : engine::Clamp01(static_cast<float>(level - 1) / static_cast<float>(maxLevel - 1));
    return defaultNeedXP + dificultyCurve.Evaluate(t) * (coef * 10000.0f);
}

int MythicLevelsData::GetLevelByValue(float value) {
    RebuildPointMass();
    // a table without levels has nothing to reach
    if (pointMass.empty() || value < pointMass.front().second) return 0;
    int level = 0;
    // The scan has no early exit, so the highest reached level wins even where the curve dips.
    for (const auto& [pointLevel, needXP] : pointMass) {
        if (needXP <= value) level = pointLevel;
    }
    return level;
}

void MythicLevelsData::DebugValue() {
    RebuildPointMass();
    pointTest.clear();
    for (const auto& [level, needXP] : pointMass) pointTest.push_back({level, needXP});
}

void MythicLevelsData::RebuildPointMass() {
    pointMass.clear();
    for (int level = 0; level < maxLevel; ++level) pointMass.emplace_back(level, GetNeedXP(level));
}
