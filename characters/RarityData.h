#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/math/Color.h"

// The six rarities with their display colours. The list holds each rarity once, in enumeration order,
// so that a position in it equals the rarity's value (saved records keep positions).
struct RarityData {
    enum class RarityEnum : int { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mystical = 5 };
    static constexpr int RarityCount = 6;

    struct RarityColorValue {
        RarityEnum rarity = RarityEnum::Common;
        engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
        FIELDS(rarity, color)

        bool operator==(const RarityColorValue&) const = default;
    };

    std::vector<RarityColorValue> raritySettings;
    FIELDS(raritySettings)

    // The first entry of this rarity; the rarity with a zero colour when the list has none.
    RarityColorValue GetRarity(RarityEnum rarity) const;
    // The entry at a saved position; nullptr outside the list.
    const RarityColorValue* AtPosition(int position) const;
    // The position of the first entry with this rarity value; -1 when there is none.
    int PositionOf(RarityEnum rarity) const;
    // The rarity of the last entry: the highest that merging can reach.
    RarityEnum LastRarity() const;
};

// "Common" ... "Mystical"
std::string RarityName(RarityData::RarityEnum rarity);
