#pragma once
#include <vector>

#include "characters/RarityData.h"
#include "engine/json/Fields.h"

// The weight by which the merge chance table multiplies each rarity's ticket count.
struct RarityWeightTable {
    struct RarityWeight {
        RarityData::RarityEnum rarity = RarityData::RarityEnum::Common;
        float weight = 0.0f;
        FIELDS(rarity, weight)
    };

    std::vector<RarityWeight> rarityWeightList;
    FIELDS(rarityWeightList)

    // The weight of the first row of this rarity; 0 when there is none.
    float GetWeight(RarityData::RarityEnum rarity) const;
};
