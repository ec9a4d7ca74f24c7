#pragma once
#include <optional>
#include <string>

#include "characters/AddStatsData.h"
#include "characters/InventoryItemData.h"
#include "characters/MergeCharacterData.h"
#include "characters/RarityData.h"
#include "engine/json/Fields.h"

// A character as saved: items by identifier, rarity by its position in the rarity settings.
struct CharacterSaveData {
    std::string characterName;
    int characterRarity = 0;
    int characterMainDataIdentificator = 0;
    int characterWeaponDataIdentificator = 0;
    int characterTextureDataIdentificator = 0;
    AddStatsData addStatsData;
    MythicalAddData mythicalAddData;
    FIELDS(characterName, characterRarity, characterMainDataIdentificator, characterWeaponDataIdentificator,
           characterTextureDataIdentificator, addStatsData, mythicalAddData)

    CharacterSaveData() = default;
    // Added stats 0, no element, experience 0.
    CharacterSaveData(const std::string& name, int characterRarity, int characterMainData, int characterWeaponData,
                      int characterTextureData);
    // The saved form of a character record.
    CharacterSaveData(const MergeCharacterData& record, const RarityData& rarityData);

    // The record again: items looked up in the catalogue, rarity at the saved position, bonus percentages 0.
    // Nothing (and a warning) when an identifier names no item or the position no rarity.
    std::optional<MergeCharacterData> ToRecord(const InventoryItemsData& catalogue, const RarityData& rarityData) const;
    // Same name, rarity and three items; added stats and mythic data are not compared.
    bool Matches(const MergeCharacterData& record) const;
};
