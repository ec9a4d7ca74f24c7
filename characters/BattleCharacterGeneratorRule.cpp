/*
 * Builds a random opponent from the item catalogue, the current league and the characters the
 * player owns. GenerateCharacter draws the parts, fills a record with them and then derives the
 * name and element. The three private accessors decide where the inputs come from: a value set on
 * the rule wins over the shared game state. The collection is read afresh for each draw, so
 * changes to it count from the next character on.
 */
#include "characters/BattleCharacterGeneratorRule.h"

#include <stdexcept>

#include "characters/MergeCharacterGeneratorRule.h"
#include "engine/random/Random.h"
#include "engine/text/Utf8.h"
#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "progression/LeagueController.h"

namespace {

constexpr int MysticalPosition = static_cast<int>(RarityData::RarityEnum::Mystical);

}  // namespace

const DataHolderAssets& BattleCharacterGeneratorRule::Assets() const {
    return assets ? *assets : *DataHolder::Instance();
}

BattleCharacterGeneratorRule::CollectionLists BattleCharacterGeneratorRule::Collection() const {
    // Both results are references into the rule's own collection or the save root, so they hold
    // only while those lists stay in place.
    if (collection) return {collection->characters, collection->barrelCharacters};
    return {SLS::Data().CharactersData.characters, SLS::Data().InventoryData.selectedCharacters};
}

BattleCharacterGeneratorRule::LeagueEnum BattleCharacterGeneratorRule::CurrentLeague() const {
    return league ? *league : LeagueController::CurrentLeague(Assets().leagueValuesData);
}

// The barrel's contents have no influence here, so a caller holding the general interface gets the
// same kind of result from either overload.
MergeCharacterData BattleCharacterGeneratorRule::GenerateCharacter(const std::vector<const InventoryItemData*>&,
                                                                   const std::vector<const MergeCharacterData*>&) {
    return GenerateCharacter();
}

MergeCharacterData BattleCharacterGeneratorRule::GenerateCharacter() {
    const DataHolderAssets& data = Assets();
    const std::vector<const InventoryItemData*> catalogue = data.itemsData.AllItems();
    // The league limits the body alone; weapon and texture come from the whole catalogue, whatever
    // the league.
    const InventoryItemData* body = engine::Random::Pick(EligibleBodies(data, CurrentLeague()));
    const InventoryItemData* weapon = engine::Random::Pick(catalogue);
    const InventoryItemData* texture = engine::Random::Pick(catalogue);
    const RarityColorValue rarity = GetRarity();
    const AddStatsData addStats = GetAddStats();
    MergeCharacterData record;
    // GetName takes the finished record, so the items and rarity go in first with a provisional
    // name and element, which the next two steps replace.
    record.Init("", body, weapon, texture, rarity, MythicalAddData{}, addStats);
    record.characterName = GetName(record);
    record.mythicalAddData.element = GetElementValue(rarity.rarity);
    return record;
}

ChanceStruct BattleCharacterGeneratorRule::GetDropChance(const std::vector<const InventoryItemData*>&,
                                                         const std::vector<const MergeCharacterData*>&) {
    // There is no meaningful value to return, so a caller must not ask this rule for merge
    // chances.
    throw std::logic_error("BattleCharacterGeneratorRule has no drop chance");
}

BattleCharacterGeneratorRule::RarityColorValue BattleCharacterGeneratorRule::GetRarity() {
    const RarityData& rarityData = Assets().rarityData;
    const CollectionLists owned = Collection();
    // One entry per owned character makes the collection weight the draw: three Common characters
    // and one Mystical give three Common entries and one Mystical.
    std::vector<RarityColorValue> rarities;
    for (const auto* list : {&owned.characters, &owned.barrelCharacters}) {
        for (const CharacterSaveData& saved : *list) {
            // A saved position without a rarity setting yields null and takes no part in the draw.
            if (const RarityColorValue* entry = rarityData.AtPosition(saved.characterRarity)) rarities.push_back(*entry);
        }
    }
    return engine::Random::Pick(rarities);
}

// This draw is independent of GetRarity, so the stats need not come from the character whose
// rarity was picked.
AddStatsData BattleCharacterGeneratorRule::GetAddStats() {
    const CollectionLists owned = Collection();
    std::vector<AddStatsData> mythicStats;
    for (const auto* list : {&owned.characters, &owned.barrelCharacters}) {
        for (const CharacterSaveData& saved : *list) {
            // The whole set is kept together, so the result never mixes the stats of two
            // characters.
            if (saved.characterRarity == MysticalPosition) mythicStats.push_back(saved.addStatsData);
        }
    }
    return engine::Random::Pick(mythicStats);
}

std::string BattleCharacterGeneratorRule::GetName(const MergeCharacterData& data) const {
    // an empty name stays empty
    return engine::ToUpperCaseFirst(MergeCharacterGeneratorRule::GetName(data, Assets().localizationNameGenerationData));
}

ElementData::ElementType BattleCharacterGeneratorRule::GetElementValue(RarityData::RarityEnum rarity) const {
    return MergeCharacterGeneratorRule::GetElementValue(rarity);
}

std::vector<const InventoryItemData*> BattleCharacterGeneratorRule::EligibleBodies(const DataHolderAssets& assets,
                                                                                  LeagueEnum league) {
    // The pointers lead into the items of the given assets and stay valid only while that list is
    // neither changed nor destroyed.
    std::vector<const InventoryItemData*> bodies;
    for (const InventoryItemData& item : assets.itemsData.items) {
        const RewardDropTable::DropItemBattleCount* row = assets.rewardDropTable.GetRow(item.type);
        // An item type without a row is left out. Leagues compare by enumeration value, so a row
        // that opens at 2 is admitted at 2 and 3 but not at 1.
        if (row && static_cast<int>(row->openInLeague) <= static_cast<int>(league)) bodies.push_back(&item);
    }
    return bodies;
}
