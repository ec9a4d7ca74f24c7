/*
 * Converts characters between the live record, which points at catalogue items, and a saved form
 * that holds plain numbers. Saving reduces each item to its identifier and the rarity to a
 * position in the settings; ToRecord looks them all up again. A saved character therefore depends
 * on the catalogue and the order of the rarity settings staying compatible.
 */
#include "characters/CharacterSaveData.h"

#include "engine/log/Log.h"

namespace {

// A missing item is stored as 0, so saving an incomplete record does not fail.
int IdOf(const InventoryItemData* item) { return item ? item->uniqueItemIdentificator : 0; }

}  // namespace

// Added stats and mythical data are not parameters here and keep their member defaults.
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

// The items in the result point into the given catalogue, which must outlive the record.
std::optional<MergeCharacterData> CharacterSaveData::ToRecord(const InventoryItemsData& catalogue,
                                                              const RarityData& rarityData) const {
    const RarityData::RarityColorValue* rarity = rarityData.AtPosition(characterRarity);
    const InventoryItemData* body = catalogue.GetItemById(characterMainDataIdentificator);
    const InventoryItemData* weapon = catalogue.GetItemById(characterWeaponDataIdentificator);
    const InventoryItemData* texture = catalogue.GetItemById(characterTextureDataIdentificator);
    // a character the catalogue can no longer build is left out rather than crash the stats
    if (!rarity || !body || !weapon || !texture) {
        engine::Log::Warning("Saved character \"" + characterName + "\" names an unknown item or rarity; it is skipped");
        // One failed lookup rejects the whole character, so callers must handle an empty result;
        // the saved entry itself is left unchanged.
        return std::nullopt;
    }
    MergeCharacterData record;
    record.Init(characterName, body, weapon, texture, *rarity, mythicalAddData, addStatsData);
    return record;
}

// Added stats and mythical data are not compared, so two characters that differ only in those
// still match.
bool CharacterSaveData::Matches(const MergeCharacterData& record) const {
    return characterName == record.characterName && characterRarity == static_cast<int>(record.rarity.rarity) &&
           characterMainDataIdentificator == IdOf(record.mainType) &&
           characterTextureDataIdentificator == IdOf(record.textureType) &&
           characterWeaponDataIdentificator == IdOf(record.weaponType);
}
