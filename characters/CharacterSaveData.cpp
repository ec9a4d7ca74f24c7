#include "characters/CharacterSaveData.h"

namespace {

int IdOf(const InventoryItemData* item) { return item ? item->uniqueItemIdentificator : 0; }

}  // namespace

CharacterSaveData::CharacterSaveData(const std::string& name, int characterRarity, int characterMainData,
                                     int characterWeaponData, int characterTextureData)
    : characterName(name),
      characterRarity(characterRarity),
      characterMainDataIdentificator(characterMainData),
      characterWeaponDataIdentificator(characterWeaponData),
      characterTextureDataIdentificator(characterTextureData) {}

CharacterSaveData::CharacterSaveData(const MergeCharacterData& record, const RarityData& rarityData)
    : characterName(record.characterName),
      characterRarity(rarityData.PositionOf(record.rarity.rarity)),
      characterMainDataIdentificator(IdOf(record.mainType)),
      characterWeaponDataIdentificator(IdOf(record.weaponType)),
      characterTextureDataIdentificator(IdOf(record.textureType)),
      addStatsData(record.addStatsData),
      mythicalAddData(record.mythicalAddData) {}

MergeCharacterData CharacterSaveData::ToRecord(const InventoryItemsData& catalogue,
                                               const RarityData& rarityData) const {
    const RarityData::RarityColorValue* rarity = rarityData.AtPosition(characterRarity);
    MergeCharacterData record;
    record.Init(characterName, catalogue.GetItemById(characterMainDataIdentificator),
                catalogue.GetItemById(characterWeaponDataIdentificator),
                catalogue.GetItemById(characterTextureDataIdentificator),
                rarity ? *rarity : rarityData.GetRarity(static_cast<RarityData::RarityEnum>(characterRarity)),
                mythicalAddData, addStatsData);
    return record;
}

bool CharacterSaveData::Matches(const MergeCharacterData& record) const {
    return characterName == record.characterName && characterRarity == static_cast<int>(record.rarity.rarity) &&
           characterMainDataIdentificator == IdOf(record.mainType) &&
           characterTextureDataIdentificator == IdOf(record.textureType) &&
           characterWeaponDataIdentificator == IdOf(record.weaponType);
}
