#pragma once
#include <vector>

#include "characters/ICharacterGeneratorRule.h"
#include "engine/core/Component.h"
#include "foundation/DataHolderAssets.h"

// The merge: a new character from the barrel's items and characters, its rarity drawn from the
// chance table the player was shown.
class MergeCharacterGeneratorRule : public engine::Component, public ICharacterGeneratorRule {
public:
    using RarityEnum = RarityData::RarityEnum;
    using RarityColorValue = RarityData::RarityColorValue;

    bool isGeneratedChance = false;  // a table has been computed and not yet used by a roll
    ChanceStruct lastChance;
    // what the stored table was computed from: the items, and each character's parts and rarity
    struct ChanceInputs {
        struct Character {
            const InventoryItemData* body;
            const InventoryItemData* weapon;
            const InventoryItemData* texture;
            RarityEnum rarity;
            bool operator==(const Character&) const = default;
        };
        std::vector<const InventoryItemData*> items;
        std::vector<Character> characters;
        bool operator==(const ChanceInputs&) const = default;
    };
    ChanceInputs lastChanceInputs;
    // the assets read; DataHolder's when unset
    const DataHolderAssets* assets = nullptr;

    MergeCharacterData GenerateCharacter(const std::vector<const InventoryItemData*>& selectedItems,
                                         const std::vector<const MergeCharacterData*>& selectedCharacters) override;
    MergeCharacterData GenerateCharacter() override;
    ChanceStruct GetDropChance(const std::vector<const InventoryItemData*>& selectedItems,
                               const std::vector<const MergeCharacterData*>& selectedCharacters) override;

    // The roll: the stored table once, else a fresh one.
    RarityColorValue GetRarity(const std::vector<const InventoryItemData*>& selectedItems,
                               const std::vector<const MergeCharacterData*>& selectedCharacters);

    // stages of the chance table
    static std::vector<RarityColorValue> CalculateAllData(const RarityData& rarityData,
                                                          const std::vector<const MergeCharacterData*>& characters);
    static ChanceStruct TransformAllDataToChanceData(const RarityData& rarityData,
                                                     const std::vector<RarityColorValue>& tickets);
    static void CalculateChanceWeight(ChanceStruct& chance, const RarityWeightTable& weights);
    static void CalculateAddedCharacterChanceCoef(ChanceStruct& chance,
                                                  const MergeCharacterCreationChanceCoefTable& coefTable,
                                                  const std::vector<const InventoryItemData*>& items,
                                                  const std::vector<const MergeCharacterData*>& characters);
    static void CalculatePassiveBuff(ChanceStruct& chance, float addRarityChance);

    // The rarity sum of a barrel: items 1 each, characters their rarity value + 1, one top object left out.
    static int RaritySum(const std::vector<const InventoryItemData*>& items,
                         const std::vector<const MergeCharacterData*>& characters);
    // A Mystical character gets Rock, Shears or Paper; the others none.
    static ElementData::ElementType GetElementValue(RarityEnum rarity);
    // The spliced name of a record's body and its weapon or texture (one random draw), in lower case.
    static std::string GetName(const MergeCharacterData& record, const LocalizationNameGenerationData& names);

private:
    const DataHolderAssets& Assets() const;
    static ChanceInputs InputsOf(const std::vector<const InventoryItemData*>& items,
                                 const std::vector<const MergeCharacterData*>& characters);
};
