/*
 * Keeps three records of the owned items in step: the entries in items, the cells that show them
 * and the saved list. Load fills the entries from the save and SetupItemsInventory turns them into
 * cells; after that AddItem, RemoveItem and Refill change an entry and its cell by one and end in
 * Save. Save rewrites the saved list from the entries, so it must not run before Load has filled
 * them. A tap either raises OnItemDrop with the cell or opens an advertisement whose callback
 * refills the empty cell.
 */
#include "merge/ItemsInventoryController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/ShelfServices.h"
#include "services/AnalyticsHelper.h"
#include "services/NativeAdManger.h"

namespace {

constexpr const char* kRefillAdPosition = "item_mfzs";

int LeagueOrder(const InventoryItemData* item) {
    const RewardDropTable::DropItemBattleCount* row = item ? DataHolder::Instance()->rewardDropTable.GetRow(item->type) : nullptr;
    // an item that never drops sorts last
    return row ? static_cast<int>(row->openInLeague) : std::numeric_limits<int>::max();
}

}  // namespace

void ItemsInventoryController::Load() {
    InventoryData& inventory = SLS::Data().InventoryData;
    const DataHolder& data = *DataHolder::Instance();
    // An empty saved list is treated as a first run and takes the start items. A start item with
    // count 0 still gets a record, and so a cell, but its id joins openedItems only when the count
    // is above 0.
    if (inventory.itemsInInventory.empty()) {
        for (const ItemsInInventoryEntry& start : data.playerStartItems.GetItems(data.itemsData)) {
            if (!start.item) continue;
            inventory.itemsInInventory.emplace_back(start.item->uniqueItemIdentificator, start.count);
            if (start.count > 0) inventory.openedItems.push_back(start.item->uniqueItemIdentificator);
        }
    }
    // Both lists are emptied first so that Load can be called again; otherwise an item would be
    // listed twice and Save would add the two counts together.
    items.clear();
    unknownItems_.clear();
    for (const auto& record : inventory.itemsInInventory) {
        const InventoryItemData* item = data.itemsData.GetItemById(record.itemIdentificator);
        // an id the catalogue no longer knows has no model to show: it is kept for the save
        if (!item) {
            unknownItems_.push_back(record);
            continue;
        }
        items.push_back({item, record.itemCount});
    }
    // Both sorts are stable, so this order survives as the tie-break of the sort by count in
    // SetupItemsInventory. Entries A (count 0, league 2), B (count 3, league 1) and C (count 0,
    // league 0) become C, B, A here and then B, C, A in the row.
    std::stable_sort(items.begin(), items.end(),
                     [](const ItemsInInventory& a, const ItemsInInventory& b) { return LeagueOrder(a.item) < LeagueOrder(b.item); });
    SetupItemsInventory();
    // The popups need the cells that SetupItemsInventory has just built. Clearing the list
    // afterwards keeps the next Load from showing the same wins again.
    for (const auto& won : inventory.lastAddedItemsToInventory) {
        for (const auto& cell : cells) {
            InventoryItem* model = cell ? cell->Item() : nullptr;
            if (model && model->Data() && model->Data()->uniqueItemIdentificator == won.itemIdentificator) {
                cell->ShowPopupAsync(won.itemCount);
                break;
            }
        }
    }
    inventory.lastAddedItemsToInventory.clear();
}

void ItemsInventoryController::SetupItemsInventory() {
    std::stable_sort(items.begin(), items.end(), [](const ItemsInInventory& a, const ItemsInInventory& b) { return a.count > b.count; });
    RebuildCells(static_cast<int>(items.size()),
                 [this](ItemInventoryCell& cell, int i) {
                     const ItemsInInventory& entry = items[static_cast<std::size_t>(i)];
                     // scripts and the tutorial find a cell by its item
                     if (entry.item) cell.gameObject()->SetName("item:" + std::to_string(entry.item->uniqueItemIdentificator));
                     cell.ItemData(entry);
                 });
}

void ItemsInventoryController::Save() {
    InventoryData& inventory = SLS::Data().InventoryData;
    inventory.itemsInInventory.clear();
    for (const ItemsInInventory& entry : items) {
        if (!entry.item) continue;
        const int id = entry.item->uniqueItemIdentificator;
        // Entries that share an id are merged into one record: two entries of id 7 with counts 2
        // and 3 are saved as a single 7 with count 5.
        auto written = std::find_if(inventory.itemsInInventory.begin(), inventory.itemsInInventory.end(),
                                    [id](const auto& record) { return record.itemIdentificator == id; });
        if (written != inventory.itemsInInventory.end())
            written->itemCount += entry.count;
        else
            inventory.itemsInInventory.emplace_back(id, entry.count);
    }
    // The records Load could not match go back as they were; without this the clear above would
    // drop them from the save.
    inventory.itemsInInventory.insert(inventory.itemsInInventory.end(), unknownItems_.begin(), unknownItems_.end());
    inventory.Save();
}

// Matches by address, so data must be the catalogue's own object and not a copy. The result points
// into items and is not to be kept across a Load or a re-sort.
ItemsInventoryController::ItemsInInventory* ItemsInventoryController::EntryOf(const InventoryItemData* data) {
    for (ItemsInInventory& entry : items)
        if (entry.item == data) return &entry;
    return nullptr;
}

ItemInventoryCell* ItemsInventoryController::CellOf(const InventoryItemData* data) {
    for (const auto& cell : cells)
        if (cell && cell->itemData == data) return cell.Get();
    return nullptr;
}

// The row is not re-sorted here: the cell keeps its place until the next SetupItemsInventory.
void ItemsInventoryController::AddItem(const InventoryItemData* data) {
    if (ItemsInInventory* entry = EntryOf(data)) entry->count += 1;
    if (ItemInventoryCell* cell = CellOf(data)) cell->ChangeCount(1, true);
    Save();
}

void ItemsInventoryController::RemoveItem(const InventoryItemData* data) {
    if (ItemsInInventory* entry = EntryOf(data)) entry->count = std::max(0, entry->count - 1);
    if (ItemInventoryCell* cell = CellOf(data)) cell->ChangeCount(-1, true);
    Save();
}

void ItemsInventoryController::Tap(ItemInventoryCell* cell) {
    if (!cell || !cell->Item()) return;
    if (cell->Count() > 0) {
        // The false marks the position as a world point, which the drop handler projects to the
        // screen before it looks for the barrel.
        if (autoDropPoint) OnItemDrop.Invoke(cell, autoDropPoint->position(), false);
        return;
    }
    if (cell->Count() == 0 && !cell->isBlock && ShelfServices::IsMainTutorialEnd() && ShelfServices::IsAdReady(kRefillAdPosition))
        NativeAdManger::Instance()->OpenAd(
            kRefillAdPosition,
            [self = engine::Ref<ItemsInventoryController>(this), handle = engine::Ref<ItemInventoryCell>(cell)] {
                if (self) self->Refill(handle);
            },
            {});
}

void ItemsInventoryController::Refill(engine::Ref<ItemInventoryCell> handle) {
    ItemInventoryCell* cell = handle.Get();
    if (!cell || !cell->itemData) return;
    AnalyticsHelper::Component_Get(2, *cell->itemData);
    NativeAdManger::Instance()->GetComponents(cell->itemData->itemName(), 2);
    // ChangeCount is called with false for isUpdateModel, so the colour textures are switched on
    // separately.
    cell->ControllMonoTexture(true);
    cell->ChangeCount(1, false);
    if (ItemsInInventory* entry = EntryOf(cell->itemData)) entry->count += 1;
    Save();
}

ItemInventoryCell* ItemsInventoryController::FindCloseCellNoZeroCount() {
    if (!cellsParrent) return nullptr;
    const float x = cellsParrent->position().x;
    ItemInventoryCell* answer = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& cell : cells) {
        if (!cell) continue;
        const float distance = std::abs(cell->transform()->localPosition().x - x);
        if (distance >= best) continue;
        best = distance;
        if (cell->Count() > 0) answer = cell.Get();
    }
    return answer;
}

void ItemsInventoryController::IsMovementLocked(bool value) {
    isMovementLocked = value;
    // While locked the row does not ease towards its target. Taking the current position as the
    // target on release keeps the row from sliding off to an older one.
    if (!value && cellsParrent) inventoryMoveTarget = cellsParrent->localPosition();
}
