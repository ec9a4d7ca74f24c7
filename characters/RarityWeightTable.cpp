/*
 * Finds a rarity's weight by scanning the rows in list order.
 */
#include "characters/RarityWeightTable.h"

float RarityWeightTable::GetWeight(RarityData::RarityEnum rarity) const {
    for (const RarityWeight& row : rarityWeightList) {
        if (row.rarity == rarity) return row.weight;
    }
    return 0.0f;
}
