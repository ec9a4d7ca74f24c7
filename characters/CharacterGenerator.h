#pragma once
#include <vector>

#include "characters/ChanceStruct.h"
#include "characters/ICharacterGeneratorRule.h"
#include "foundation/DataHolderAssets.h"
#include "foundation/MonoSingleton.h"

// The merge scene's creator of new characters: drives the rule beside it and saves each result.
class CharacterGenerator : public MonoSingleton<CharacterGenerator> {
public:
    using ChanceStruct = ::ChanceStruct;

    ICharacterGeneratorRule* characterGeneratorRule = nullptr;  // the rule on the same object
    // the assets read; DataHolder's when unset
    const DataHolderAssets* assets = nullptr;

    // A merged character from the barrel's contents, saved.
    MergeCharacterData GenerateCharacter(const std::vector<const InventoryItemData*>& selectedItems,
                                         const std::vector<const MergeCharacterData*>& selectedCharacters);
    // A random character (the lists are ignored), saved.
    MergeCharacterData GenerateEditorCharacter(const std::vector<const InventoryItemData*>& selectedItems,
                                               const std::vector<const MergeCharacterData*>& selectedCharacters);
    // The merge chances of the barrel's contents.
    ChanceStruct GetChance(const std::vector<const InventoryItemData*>& selectedItems,
                           const std::vector<const MergeCharacterData*>& selectedCharacters);
    // Appends the character to the saved list, with added stats 0 and a starting experience, and saves.
    void SaveCharacter(const MergeCharacterData& data);

protected:
    void Awake() override;

private:
    const DataHolderAssets& Assets() const;
};
