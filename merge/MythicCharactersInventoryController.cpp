/*
 * Fills the shelf from the Mystical records of the save, sorts it by power and writes it back.
 * Load turns each record into battle stats and then into a mythic record, and
 * SetupCharactersInventory calculates, sorts and builds the cells. Drop and Tap both end in
 * Select, which hands the cell to onSelect before it raises the event.
 */
#include "merge/MythicCharactersInventoryController.h"

#include <algorithm>

#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"

namespace {
constexpr int kMystical = static_cast<int>(RarityData::RarityEnum::Mystical);
}  // namespace

void MythicCharactersInventoryController::Load() {
    workItems.clear();
    for (const auto& record : SavedRecords()) {
        if (record->rarity.rarity != RarityData::RarityEnum::Mystical) continue;
        BattleCharacterData stats;
        stats.Init(*record);
        auto mythic = std::make_shared<MythicCharacterData>();
        mythic->Init(stats);
        workItems.push_back({1, mythic});
    }
    SetupCharactersInventory();
}

std::vector<std::shared_ptr<MythicCharacterData>> MythicCharactersInventoryController::MythicItems() const {
    std::vector<std::shared_ptr<MythicCharacterData>> mythic;
    // The static cast relies on workItems holding mythic records alone, as Load fills it.
    for (const CharactersInInventory& entry : workItems) mythic.push_back(std::static_pointer_cast<MythicCharacterData>(entry.item));
    return mythic;
}

void MythicCharactersInventoryController::SetupCharactersInventory() {
    // Power has to be calculated before the sort, which compares it; equal powers keep their
    // earlier order.
    for (const auto& mythic : MythicItems()) mythic->Calculate();
    std::stable_sort(workItems.begin(), workItems.end(), [](const CharactersInInventory& a, const CharactersInInventory& b) {
        return static_cast<const BattleCharacterData&>(*a.item).power > static_cast<const BattleCharacterData&>(*b.item).power;
    });
    BuildCells();
}

void MythicCharactersInventoryController::GiveEntry(CharacterInventoryCell& cell, const CharactersInInventory& entry) {
    auto mythic = std::static_pointer_cast<MythicCharacterData>(entry.item);
    if (auto* mythicCell = dynamic_cast<MythicCharacterInventoryCell*>(&cell))
        mythicCell->ItemData(mythic);
    else
        cell.ItemData(mythic);
}

void MythicCharactersInventoryController::Save() {
    auto& characters = SLS::Data().CharactersData.characters;
    // Other rarities stay in the list. The Mystical ones are replaced by the shelf's entries, so
    // Load must have run before: an empty shelf saves no Mystical character.
    characters.erase(std::remove_if(characters.begin(), characters.end(),
                                    [](const CharacterSaveData& c) { return c.characterRarity == kMystical; }),
                     characters.end());
    const RarityData& rarities = DataHolder::Instance()->rarityData;
    for (const CharactersInInventory& entry : workItems) characters.emplace_back(*entry.item, rarities);
    SLS::Data().CharactersData.Save();
}

void MythicCharactersInventoryController::Tap(CharacterInventoryCell* cell) {
    if (cell && cell->Item()) Select(*cell);
}

void MythicCharactersInventoryController::Select(CharacterInventoryCell& cell) {
    // The cast gives null for a cell of another type, so the handler must expect that.
    if (onSelect) onSelect(dynamic_cast<MythicCharacterInventoryCell*>(&cell));
    OnMythicSelecteed.Invoke();
    cathedCell.reset();
}
