#pragma once
#include <vector>

#include "engine/json/Fields.h"

// Percentages by which a barrel's rarity sum raises the chances of every rarity but the top one.
struct MergeCharacterCreationChanceCoefTable {
    struct ChanceCoefTable {
        int leagueSum = 0;
        float coef = 0.0f;
        FIELDS(leagueSum, coef)
    };

    std::vector<ChanceCoefTable> chanceCoefTable;
    FIELDS(chanceCoefTable)

    // The coefficient of the first row whose sum equals exactly; 0 when none does.
    float GetCoef(int raritySum) const;
};
