/*
 * Passes requests for new characters to the rule component on the same object and appends each
 * generated one to the player's save. The two generating methods differ in which form of the rule
 * they call, and both store the result before returning it. GetChance only asks the rule and saves
 * nothing.
 */
#include "characters/CharacterGenerator.h"

#include "foundation/SaveLoadSystem.h"
#include "engine/core/GameObject.h"
#include "foundation/DataHolder.h"

void CharacterGenerator::Awake() {
    MonoSingleton<CharacterGenerator>::Awake();
    // A rule has to be present on the object, because the methods below use this pointer without
    // testing it.
    characterGeneratorRule = gameObject()->GetComponent<ICharacterGeneratorRule>();
}

const DataHolderAssets& CharacterGenerator::Assets() const { return assets ? *assets : *DataHolder::Instance(); }

MergeCharacterData CharacterGenerator::GenerateCharacter(
    const std::vector<const InventoryItemData*>& selectedItems,
    const std::vector<const MergeCharacterData*>& selectedCharacters) {
    MergeCharacterData data = characterGeneratorRule->GenerateCharacter(selectedItems, selectedCharacters);
    SaveCharacter(data);
    return data;
}

MergeCharacterData CharacterGenerator::GenerateEditorCharacter(const std::vector<const InventoryItemData*>&,
                                                               const std::vector<const MergeCharacterData*>&) {
    MergeCharacterData data = characterGeneratorRule->GenerateCharacter();
    SaveCharacter(data);
    return data;
}

CharacterGenerator::ChanceStruct CharacterGenerator::GetChance(
    const std::vector<const InventoryItemData*>& selectedItems,
    const std::vector<const MergeCharacterData*>& selectedCharacters) {
    // An exception from a rule without drop chances, such as BattleCharacterGeneratorRule, passes
    // straight to the caller.
    return characterGeneratorRule->GetDropChance(selectedItems, selectedCharacters);
}

void CharacterGenerator::SaveCharacter(const MergeCharacterData& data) {
    const DataHolderAssets& balance = Assets();
    const RarityData& rarityData = balance.rarityData;
    // The constructor already stores the position found by rarity value alone, which is what
    // remains when the loop finds no exact entry.
    CharacterSaveData saved(data, rarityData);
    // the entry equal in value and colour; a colour changed since the record was made falls back to the value
    for (size_t i = 0; i < rarityData.raritySettings.size(); ++i) {
        if (rarityData.raritySettings[i] == data.rarity) {
            saved.characterRarity = static_cast<int>(i);
            break;
        }
    }
    // Only the saved copy loses its added stats; the record handed back to the caller keeps them.
    saved.addStatsData = AddStatsData{};
    // Only the element is carried over. With a default need of 100 the saved experience starts at
    // 150.
    saved.mythicalAddData = MythicalAddData{data.mythicalAddData.element, balance.mythicLevelsData.defaultNeedXP * 1.5f};
    CharactersData& characters = SLS::Data().CharactersData;
    characters.characters.push_back(saved);
    characters.Save();
}
