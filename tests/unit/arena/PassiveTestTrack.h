#pragma once
#include "arena/PassiveUnit.h"

// A template couple for track tests: two cells of one amount and rarity.
inline Passive::PassiveDataUnitsCouple TemplateCouple(Passive::PassiveType left, Passive::PassiveType right,
                                                      float amount, int rating,
                                                      RarityData::RarityEnum rarity = RarityData::RarityEnum::Rare) {
    return {{{amount, rarity, left}, {amount, rarity, right}}, rating};
}
