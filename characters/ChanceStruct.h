#pragma once
#include <utility>
#include <vector>

#include "characters/RarityData.h"

// The chance of each rarity in percent; entries keep the order in which they were first set,
// which is the order of the rarity settings.
struct ChanceStruct {
    using Entry = std::pair<RarityData::RarityEnum, float>;
    std::vector<Entry> rarityDropChance;

    // Sets the chance of a rarity, appending it when new.
    void Set(RarityData::RarityEnum rarity, float chance) {
        for (Entry& entry : rarityDropChance) {
            if (entry.first == rarity) {
                entry.second = chance;
                return;
            }
        }
        rarityDropChance.emplace_back(rarity, chance);
    }
    // The chance of a rarity; 0 when absent.
    float Get(RarityData::RarityEnum rarity) const {
        for (const Entry& entry : rarityDropChance) {
            if (entry.first == rarity) return entry.second;
        }
        return 0.0f;
    }
    bool Contains(RarityData::RarityEnum rarity) const {
        for (const Entry& entry : rarityDropChance) {
            if (entry.first == rarity) return true;
        }
        return false;
    }
    bool operator==(const ChanceStruct&) const = default;
};
