/*
 * Finds a percentage by exact rarity sum, with no interpolation between rows.
 */
#include "characters/MergeCharacterCreationChanceCoefTable.h"

float MergeCharacterCreationChanceCoefTable::GetCoef(int raritySum) const {
    for (const ChanceCoefTable& row : chanceCoefTable) {
        if (row.leagueSum == raritySum) return row.coef;
    }
    return 0.0f;
}
