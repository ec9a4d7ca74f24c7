/*
 * Looks up rarity entries by value or by position through linear scans, and gives a fallback
 * result where nothing matches. Duplicates resolve to the earliest entry.
 */
#include "characters/RarityData.h"

#include <array>

RarityData::RarityColorValue RarityData::GetRarity(RarityEnum rarity) const {
    for (const RarityColorValue& entry : raritySettings) {
        if (entry.rarity == rarity) return entry;
    }
    // The requested rarity is kept in the result, so callers can still compare it when no colour
    // is configured.
    RarityColorValue missing;
    missing.rarity = rarity;
    return missing;
}

const RarityData::RarityColorValue* RarityData::AtPosition(int position) const {
    if (position < 0 || position >= static_cast<int>(raritySettings.size())) return nullptr;
    return &raritySettings[static_cast<size_t>(position)];
}

int RarityData::PositionOf(RarityEnum rarity) const {
    for (size_t i = 0; i < raritySettings.size(); ++i) {
        if (raritySettings[i].rarity == rarity) return static_cast<int>(i);
    }
    return -1;
}

RarityData::RarityEnum RarityData::LastRarity() const {
    // An empty list has no back element, so it reports Common instead.
    return raritySettings.empty() ? RarityEnum::Common : raritySettings.back().rarity;
}

std::string RarityName(RarityData::RarityEnum rarity) {
    static const std::array<const char*, RarityData::RarityCount> names = {"Common", "Uncommon",  "Rare",
                                                                          "Epic",   "Legendary", "Mystical"};
    const int value = static_cast<int>(rarity);
    // A value outside the names is written as its number, so 7 gives "7", which keeps the array
    // index in range.
    if (value < 0 || value >= RarityData::RarityCount) return std::to_string(value);
    return names[static_cast<size_t>(value)];
}
