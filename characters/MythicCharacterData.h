#pragma once
#include "characters/BattleCharacterData.h"

// A Mystical character on the mythic shelf and in the mythic upgrade.
class MythicCharacterData : public BattleCharacterData {
public:
    // Copies name, items, rarity, mythic data and added stats (bonus percentages stay 0), then computes.
    MythicCharacterData& Init(const BattleCharacterData& data);
    using BattleCharacterData::Init;
};
