#pragma once
#include <string>
#include <vector>

#include "arena/PassiveType.h"
#include "characters/RarityData.h"
#include "engine/json/Fields.h"

namespace Passive {

// A cell of a track template.
struct PassiveDataUnit {
    float boostCount = 0.0f;
    RarityData::RarityEnum boostRarity = RarityData::RarityEnum::Common;
    PassiveType type = PassiveType::ReloadSpeed;
    FIELDS(boostCount, boostRarity, type)
};

// A milestone of a track template: two cells and the rating that unlocks them.
struct PassiveDataUnitsCouple {
    std::vector<PassiveDataUnit> passiveBoostCouple;
    int ratingRequired = 0;
    FIELDS(passiveBoostCouple, ratingRequired)
};

// A live cell. Locked below its rating; once unlocked, available means claimable for free,
// not available means claimable only by advertisement (its partner was taken).
struct PassiveUnit {
    bool isClaimed = false;
    bool isLocked = true;
    bool isAviable = false;
    float boostCount = 0.0f;  // percent, or the item count of a reward cell
    std::string boostName;    // localisation key of the description
    RarityData::RarityEnum boostRarity = RarityData::RarityEnum::Common;  // picks the card's background only
    PassiveType type = PassiveType::ReloadSpeed;
    int index = 0;       // the couple's position in its list
    int innerIndex = 0;  // 0 left, 1 right
    FIELDS(isClaimed, isLocked, isAviable, boostCount, boostName, boostRarity, type, index, innerIndex)

    bool operator==(const PassiveUnit&) const = default;
};

// A live milestone: left and right cell and the rating that unlocks them.
struct PassiveUnitsCouple {
    std::vector<PassiveUnit> passiveBoostCouple;
    int ratingRequired = 0;
    FIELDS(passiveBoostCouple, ratingRequired)

    bool operator==(const PassiveUnitsCouple&) const = default;
};

// What a card shows for one kind.
struct PassiveInfoData {
    PassiveType type = PassiveType::ReloadSpeed;
    std::string passiveBuffImages;        // sprite name
    std::string passiveBuffDescriptions;  // localisation key
    FIELDS(type, passiveBuffImages, passiveBuffDescriptions)
};

// One claimed boost.
struct SelectedPassiveBuf {
    PassiveType type = PassiveType::ReloadSpeed;
    float boostCount = 0.0f;
    FIELDS(type, boostCount)

    bool operator==(const SelectedPassiveBuf&) const = default;
};

}  // namespace Passive
