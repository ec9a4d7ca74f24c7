#include "characters/MythicCharacterData.h"

MythicCharacterData& MythicCharacterData::Init(const BattleCharacterData& data) {
    characterName = data.characterName;
    mainType = data.mainType;
    weaponType = data.weaponType;
    textureType = data.textureType;
    rarity = data.rarity;
    mythicalAddData = data.mythicalAddData;
    addStatsData = data.addStatsData;
    bonusStatsData = AddStatsData{};
    Calculate();
    return *this;
}
