/*
 * Fills a character record from separate values or from another record. Copies go through the long
 * Init, which clears the bonus percentages, so CopyRecordFields restores them afterwards when they
 * are wanted.
 */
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
    // A reused record would otherwise carry the percentages of an earlier army set-up.
    bonusStatsData = AddStatsData{};
    return *this;
}

MergeCharacterData& MergeCharacterData::Init(const BattleCharacterData& data) {
    // Unlike the long Init, this keeps the source's bonus percentages.
    CopyRecordFields(data, Bonus::Copied);
    return *this;
}

void MergeCharacterData::CopyRecordFields(const MergeCharacterData& data, Bonus bonus) {
    // read first: the source may be this record
    const AddStatsData bonusStats = bonus == Bonus::Copied ? data.bonusStatsData : AddStatsData{};
    Init(data.characterName, data.mainType, data.weaponType, data.textureType, data.rarity, data.mythicalAddData,
         data.addStatsData);
    // Must come after Init, which has just set the field to zero.
    bonusStatsData = bonusStats;
}
