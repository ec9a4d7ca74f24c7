#pragma once
#include <optional>
#include <vector>

#include "characters/CharacterSaveData.h"
#include "characters/ICharacterGeneratorRule.h"
#include "engine/core/Component.h"
#include "foundation/DataHolderAssets.h"

// Enemies of the ordinary battle: bodies the current league has opened, rarities and Mystical
// upgrades drawn from the player's own collection.
class BattleCharacterGeneratorRule : public engine::Component, public ICharacterGeneratorRule {
public:
    using RarityColorValue = RarityData::RarityColorValue;
    using LeagueEnum = LeagueValuesData::LeagueEnum;

    // the player's characters: saved ones, then those in the barrel
    struct PlayerCollection {
        std::vector<CharacterSaveData> characters;
        std::vector<CharacterSaveData> barrelCharacters;
    };

    // what the rule reads; unset ones come from DataHolder, the save root and LeagueController
    const DataHolderAssets* assets = nullptr;
    std::optional<PlayerCollection> collection;
    std::optional<LeagueEnum> league;

    // Both lists are ignored.
    MergeCharacterData GenerateCharacter(const std::vector<const InventoryItemData*>& selectedItems,
                                         const std::vector<const MergeCharacterData*>& selectedCharacters) override;
    MergeCharacterData GenerateCharacter() override;
    // Not supported by this rule: throws std::logic_error.
    ChanceStruct GetDropChance(const std::vector<const InventoryItemData*>& selectedItems,
                               const std::vector<const MergeCharacterData*>& selectedCharacters) override;

    // A rarity of the player's collection, duplicates counted; Common with a zero colour without characters.
    RarityColorValue GetRarity();
    RarityColorValue GetRarity(const std::vector<const MergeCharacterData*>&) { return GetRarity(); }
    RarityColorValue GetRarity(const std::vector<const InventoryItemData*>&,
                               const std::vector<const MergeCharacterData*>&) {
        return GetRarity();
    }
    // The added stats of a random Mystical character of the player; zeros without one.
    AddStatsData GetAddStats();
    // The spliced name with a capital first letter.
    std::string GetName(const MergeCharacterData& data) const;
    ElementData::ElementType GetElementValue(RarityData::RarityEnum rarity) const;

    // The catalogue items whose drop-table row is open in the league.
    static std::vector<const InventoryItemData*> EligibleBodies(const DataHolderAssets& assets, LeagueEnum league);

private:
    // the two lists read, without copying them
    struct CollectionLists {
        const std::vector<CharacterSaveData>& characters;
        const std::vector<CharacterSaveData>& barrelCharacters;
    };

    const DataHolderAssets& Assets() const;
    CollectionLists Collection() const;
    LeagueEnum CurrentLeague() const;
};
