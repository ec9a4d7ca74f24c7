/*
 * Turns the saved characters into sorted entries and cells, and writes the entries back. Load
 * fills workItems, SetupCharactersInventory sorts them and BuildCells makes one cell for each.
 * AddItem and RemoveItem change the entries and save at once but leave the cells alone; Reload
 * changes the cells and leaves the entries alone. Load must come before any Save, because Save
 * replaces saved characters with what workItems holds.
 */
#include "merge/CharactersInventoryController.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/ShelfServices.h"

namespace {
constexpr int kMystical = static_cast<int>(RarityData::RarityEnum::Mystical);
}  // namespace

void CharactersInventoryController::Awake() {
    InventoryShelf::Awake();
    // The row's place at start-up is kept as the move target, so it has to be read before the row
    // is moved.
    if (cellsParrent) inventoryMoveTarget = cellsParrent->localPosition();
}

std::vector<std::shared_ptr<MergeCharacterData>> CharactersInventoryController::SavedRecords() {
    const DataHolder& data = *DataHolder::Instance();
    std::vector<std::shared_ptr<MergeCharacterData>> records;
    for (const CharacterSaveData& saved : SLS::Data().CharactersData.characters)
        if (auto record = saved.ToRecord(data.itemsData, data.rarityData))
            records.push_back(std::make_shared<MergeCharacterData>(std::move(*record)));
    return records;
}

void CharactersInventoryController::Load() {
    // The setting is noted at load time, and Save goes by this note, so a setting that changes in
    // between does not alter which records are replaced.
    mysticalOnShelf_ = !ShelfServices::IsEnableMythicUpgrades();
    workItems.clear();
    for (auto& record : SavedRecords())
        if (mysticalOnShelf_ || record->rarity.rarity != RarityData::RarityEnum::Mystical) workItems.push_back({1, record});
    SetupCharactersInventory();
}

void CharactersInventoryController::SetupCharactersInventory() {
    // The sort is stable, so equal rarities keep their stored order: rarities 2, 0, 2 for A, B, C
    // become B, A, C. Each entry must have a record, as the comparison reads it unchecked.
    std::stable_sort(workItems.begin(), workItems.end(), [](const CharactersInInventory& a, const CharactersInInventory& b) {
        return static_cast<int>(a.item->rarity.rarity) < static_cast<int>(b.item->rarity.rarity);
    });
    BuildCells();
}

void CharactersInventoryController::BuildCells() {
    // Cell i receives entry i, which is why the entries are sorted beforehand.
    RebuildCells(static_cast<int>(workItems.size()),
                 [this](CharacterInventoryCell& cell, int i) { GiveEntry(cell, workItems[static_cast<std::size_t>(i)]); });
    NameCells();
    if (noItemsText) noItemsText->SetActive(workItems.empty());
}

void CharactersInventoryController::NameCells() {
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (CharacterInventoryCell* cell = cells[i].Get()) cell->gameObject()->SetName(CellNamePrefix() + std::to_string(i));
}

void CharactersInventoryController::Save() {
    auto& characters = SLS::Data().CharactersData.characters;
    // what this shelf loaded goes, the rest (the mythic shelf's characters) stays where it is
    characters.erase(std::remove_if(characters.begin(), characters.end(),
                                    [this](const CharacterSaveData& c) { return mysticalOnShelf_ || c.characterRarity != kMystical; }),
                     characters.end());
    const RarityData& rarities = DataHolder::Instance()->rarityData;
    // An entry is written as many times as its count, and the shelf's entries land behind the
    // records that were kept.
    for (const CharactersInInventory& entry : workItems)
        for (int i = 0; i < entry.count; ++i) characters.emplace_back(*entry.item, rarities);
    SLS::Data().CharactersData.Save();
}

void CharactersInventoryController::AddItem(std::shared_ptr<MergeCharacterData> data) {
    // The new entry stays at the end until the next sort. Its record must not be null, since Save
    // reads it.
    workItems.push_back({1, std::move(data)});
    Save();
}

void CharactersInventoryController::RemoveItem(const MergeCharacterData* data) {
    // Matches the very object, not equal contents, so a twin with the same values stays.
    const auto at = std::find_if(workItems.begin(), workItems.end(), [data](const CharactersInInventory& e) { return e.item.get() == data; });
    if (at != workItems.end()) workItems.erase(at);
    Save();
}

void CharactersInventoryController::Reload(CharacterInventoryCell* cell) {
    SetFixHeight(false);
    const auto at = std::find_if(cells.begin(), cells.end(), [cell](const auto& c) { return c.Get() == cell; });
    // A cell that is not in the row is left undestroyed.
    if (at == cells.end()) return;
    const std::size_t removed = static_cast<std::size_t>(at - cells.begin());
    cells.erase(at);
    if (!cellsSnapPos.empty()) cellsSnapPos.pop_back();
    // the row keeps its start; each later cell slides to the grid place one to its left, taken
    // from the grid so that a second removal during the slide still lands on it
    const float d = inventorySettings->distanceBetweenCells;
    // With a grid start of 0 and a distance of 2, removing cell 1 of four sends the old cells 2
    // and 3 to x = 2 and x = 4.
    for (std::size_t i = removed; i < cells.size(); ++i)
        if (CharacterInventoryCell* later = cells[i].Get())
            engine::DOLocalMoveX(later->transform(), cellsGridStart + static_cast<float>(i) * d, 0.5f);
    if (cell) engine::Destroy(cell->gameObject());
    // Names follow the new places: after cell 1 is gone, the former "character:2" is
    // "character:1".
    NameCells();
    if (noItemsText) noItemsText->SetActive(cells.empty());
}

// Both corrections stay off while the model is carried, or they would work against the movement;
// the end of the carry tween or the move back turns them on again.
void CharactersInventoryController::OnCarryHit(CharacterInventoryCell& cell) { SetFixes(cell, false); }

void CharactersInventoryController::OnHidden() {
    for (const auto& cell : cells)
        if (cell) cell->SetItemsPosToZero();
}

void CharactersInventoryController::SetFixHeight(bool value) {
    for (const auto& cell : cells)
        if (cell) cell->isFixHeight = value;
}

void CharactersInventoryController::SetFixes(CharacterInventoryCell& cell, bool value) {
    cell.isFixLocalPos = value;
    cell.isFixHeight = value;
}
