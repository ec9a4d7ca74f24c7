#include "characters/MergeCharacterData.h"

#include "characters/BattleCharacterData.h"

MergeCharacterData& MergeCharacterData::Init(const std::string& characterName, const InventoryItemData* mainType,
                                             const InventoryItemData* weaponType,
                                             const InventoryItemData* textureType,
                                             const RarityData::RarityColorValue& rarity,
                                             const MythicalAddData& mythicalAddData,
                                             const AddStatsData& addStatsData) {
    this->characterName = characterName;
    this->mainType = mainType;
    this->weaponType = weaponType;
    this->textureType = textureType;
    this->rarity = rarity;
    this->mythicalAddData = mythicalAddData;
    this->addStatsData = addStatsData;
    bonusStatsData = AddStatsData{};
    return *this;
}

MergeCharacterData& MergeCharacterData::Init(const BattleCharacterData& data) {
    CopyRecordFields(data);
    return *this;
}

void MergeCharacterData::CopyRecordFields(const MergeCharacterData& data) {
    rarity = data.rarity;
    mythicalAddData = data.mythicalAddData;
    addStatsData = data.addStatsData;
    bonusStatsData = data.bonusStatsData;
    characterName = data.characterName;
    mainType = data.mainType;
    weaponType = data.weaponType;
    textureType = data.textureType;
}
