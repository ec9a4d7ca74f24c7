#pragma once
#include <optional>
#include <vector>

#include "characters/ICharacterGeneratorRule.h"
#include "engine/core/Component.h"
#include "foundation/DataHolderAssets.h"

// Arena opponents: Epic, Legendary or Mystical characters with a body the current league has
// opened and any weapon and texture.
class ArenaCharacterGeneratorRule : public engine::Component, public ICharacterGeneratorRule {
public:
    using RarityEnum = RarityData::RarityEnum;
    using LeagueEnum = LeagueValuesData::LeagueEnum;

    // the rounds of the rarity urn after its first draw
    static constexpr int RarityUrnRounds = 50;

    // what the rule reads; unset ones come from DataHolder and LeagueController
    const DataHolderAssets* assets = nullptr;
    std::optional<LeagueEnum> league;

    // Both lists are ignored.
    MergeCharacterData GenerateCharacter(const std::vector<const InventoryItemData*>& selectedItems,
                                         const std::vector<const MergeCharacterData*>& selectedCharacters) override;
    MergeCharacterData GenerateCharacter() override;
    // The arena has no chances of its own: the merge rule's, with a warning.
    ChanceStruct GetDropChance(const std::vector<const InventoryItemData*>& selectedItems,
                               const std::vector<const MergeCharacterData*>& selectedCharacters) override;

    // Epic, Legendary or Mystical: each draw adds the last drawn rarity to the urn, so a lucky
    // streak feeds itself.
    static RarityEnum DrawRarity();
    // The bodies open in the league; when none is, the bodies that open first (any item when no
    // kind has a drop-table row), with a warning, so an opponent always has a body.
    static std::vector<const InventoryItemData*> OpenBodies(const DataHolderAssets& assets, LeagueEnum league);

private:
    const DataHolderAssets& Assets() const;
    LeagueEnum CurrentLeague() const;
};
