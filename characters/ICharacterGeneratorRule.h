#pragma once
#include <vector>

#include "characters/ChanceStruct.h"
#include "characters/InventoryItemData.h"
#include "characters/MergeCharacterData.h"

// A way of making characters: the merge, the battle enemy and the arena opponent each have one.
class ICharacterGeneratorRule {
public:
    virtual ~ICharacterGeneratorRule() = default;
    // A character from the given items and characters.
    virtual MergeCharacterData GenerateCharacter(const std::vector<const InventoryItemData*>& selectedItems,
                                                 const std::vector<const MergeCharacterData*>& selectedCharacters) = 0;
    // A character without input.
    virtual MergeCharacterData GenerateCharacter() = 0;
    // The chance of each rarity for these inputs.
    virtual ChanceStruct GetDropChance(const std::vector<const InventoryItemData*>& selectedItems,
                                       const std::vector<const MergeCharacterData*>& selectedCharacters) = 0;
};
