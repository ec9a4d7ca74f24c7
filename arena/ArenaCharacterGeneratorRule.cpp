/*
 * Draws a random arena opponent from the item catalogue. GenerateCharacter takes a body from
 * OpenBodies, a weapon and a texture from all items and a rarity from DrawRarity, then adds a name
 * and an element to the finished record. The data and the league are looked up again at each draw,
 * so a change to either override field takes effect with the next character.
 */
#include "arena/ArenaCharacterGeneratorRule.h"

#include "characters/BattleCharacterGeneratorRule.h"
#include "characters/MergeCharacterGeneratorRule.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "foundation/DataHolder.h"
#include "progression/LeagueController.h"

const DataHolderAssets& ArenaCharacterGeneratorRule::Assets() const {
    return assets ? *assets : *DataHolder::Instance();
}

// The fallback reads its league table through Assets(), so a rule given its own assets also takes
// the league from them unless one is set.
ArenaCharacterGeneratorRule::LeagueEnum ArenaCharacterGeneratorRule::CurrentLeague() const {
    return league ? *league : LeagueController::CurrentLeague(Assets().leagueValuesData);
}

MergeCharacterData ArenaCharacterGeneratorRule::GenerateCharacter(const std::vector<const InventoryItemData*>&,
                                                                  const std::vector<const MergeCharacterData*>&) {
    return GenerateCharacter();
}

MergeCharacterData ArenaCharacterGeneratorRule::GenerateCharacter() {
    const DataHolderAssets& data = Assets();
    const std::vector<const InventoryItemData*> catalogue = data.itemsData.AllItems();
    const InventoryItemData* body = engine::Random::Pick(OpenBodies(data, CurrentLeague()));
    // Weapon and texture are independent draws over the whole catalogue, with no filter by type,
    // so both can land on the same item.
    const InventoryItemData* weapon = engine::Random::Pick(catalogue);
    const InventoryItemData* texture = engine::Random::Pick(catalogue);
    const RarityData::RarityColorValue rarity = data.rarityData.GetRarity(DrawRarity());
    MergeCharacterData record;
    // The name starts empty because GetName is handed the record itself and needs its parts in
    // place; the element likewise follows from the rarity drawn above.
    record.Init("", body, weapon, texture, rarity, MythicalAddData{}, AddStatsData{});
    record.characterName =
        engine::ToUpperFirst(MergeCharacterGeneratorRule::GetName(record, data.localizationNameGenerationData));
    record.mythicalAddData.element = MergeCharacterGeneratorRule::GetElementValue(rarity.rarity);
    return record;
}

ChanceStruct ArenaCharacterGeneratorRule::GetDropChance(
    const std::vector<const InventoryItemData*>& selectedItems,
    const std::vector<const MergeCharacterData*>& selectedCharacters) {
    engine::Log::Warning("the arena rule has no merge chances; the merge rule's are given");
    MergeCharacterGeneratorRule merge;
    // The temporary merge rule reads the same assets as this one, so an override holds for the
    // chances too.
    merge.assets = &Assets();
    return merge.GetDropChance(selectedItems, selectedCharacters);
}

ArenaCharacterGeneratorRule::RarityEnum ArenaCharacterGeneratorRule::DrawRarity() {
    // The urn starts with one entry of each rarity. If Epic comes first, a second Epic joins and
    // the next draw gives Epic in two cases of four. After 50 rounds the urn holds 53 entries, and
    // the 51st draw is the result. With a uniform Pick each rarity still ends up equally likely,
    // since all three start alike.
    std::vector<RarityEnum> urn = {RarityEnum::Epic, RarityEnum::Legendary, RarityEnum::Mystical};
    RarityEnum drawn = engine::Random::Pick(urn);
    for (int round = 0; round < RarityUrnRounds; ++round) {
        urn.push_back(drawn);
        drawn = engine::Random::Pick(urn);
    }
    return drawn;
}

std::vector<const InventoryItemData*> ArenaCharacterGeneratorRule::OpenBodies(const DataHolderAssets& assets,
                                                                             LeagueEnum league) {
    std::vector<const InventoryItemData*> bodies = BattleCharacterGeneratorRule::EligibleBodies(assets, league);
    if (!bodies.empty()) return bodies;

    // the earliest league any body opens in
    const RewardDropTable::DropItemBattleCount* first = nullptr;
    // Items whose type has no row are passed over. Rows opening in leagues 3, 1 and 1 leave the
    // first of the two 1s; the tie does not matter, as just the league is used below.
    for (const InventoryItemData& item : assets.itemsData.items) {
        const RewardDropTable::DropItemBattleCount* row = assets.rewardDropTable.GetRow(item.type);
        if (row && (!first || static_cast<int>(row->openInLeague) < static_cast<int>(first->openInLeague))) first = row;
    }
    if (first) {
        bodies = BattleCharacterGeneratorRule::EligibleBodies(assets, first->openInLeague);
    } else {
        bodies = assets.itemsData.AllItems();
    }
    engine::Log::Warning(engine::Format("no body item is open in league {0}: arena opponents take {1}", league,
                                        first ? "the bodies that open first" : "any item"));
    return bodies;
}
