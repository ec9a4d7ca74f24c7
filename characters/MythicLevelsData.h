#pragma once
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/math/AnimationCurve.h"

// The experience table of Mystical characters: a level begins at defaultNeedXP plus the curve's value.
struct MythicLevelsData {
    // a (level, experience) pair, kept for inspection
    struct test {
        int a = 0;
        float b = 0.0f;
    };

    float defaultNeedXP = 0.0f;
    int maxLevel = 1;  // levels 0 to maxLevel - 1
    float coef = 0.0f;  // the curve's value is scaled by coef * 10000
    float oneLevelAdd_Hp = 0.0f;
    float oneLevelAdd_Damage = 0.0f;
    engine::AnimationCurve dificultyCurve;
    std::vector<std::pair<int, float>> pointMass;  // working table, rebuilt on every level lookup
    std::vector<test> pointTest;
    FIELDS(defaultNeedXP, maxLevel, coef, oneLevelAdd_Hp, oneLevelAdd_Damage, dificultyCurve)

    // The experience at which a level begins.
    float GetNeedXP(int level) const;
    // The level of an experience value, at most maxLevel - 1.
    int GetLevelByValue(float value);
    // Rebuilds the working table and copies it into pointTest.
    void DebugValue();

private:
    void RebuildPointMass();
};
