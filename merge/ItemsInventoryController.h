#pragma once
#include <vector>

#include "characters/InventoryData.h"
#include "characters/StartItemsHolder.h"
#include "merge/InventoryShelf.h"
#include "merge/ItemInventoryCell.h"

// The items shelf: one cell per saved item with its count, the most owned first; first-run start
// items, "+N" over items won since the scene was last shown, the rewarded refill of an empty
// cell, and a lock the tutorial puts on the row's movement.
class ItemsInventoryController : public InventoryShelf<ItemInventoryCell> {
public:
    using ItemsInInventory = ItemsInInventoryEntry;

    std::vector<ItemsInInventory> items;
    bool isMovementLocked = false;

    // Rebuilds the entries from the save and lays out the cells.
    void Load();
    // Re-sorts the entries and rebuilds every cell.
    void SetupItemsInventory();
    void Save();
    void AddItem(const InventoryItemData* data);
    void RemoveItem(const InventoryItemData* data);
    // the nearest cell with something in it, scanning outwards (reading empty cells flashes them)
    ItemInventoryCell* FindCloseCellNoZeroCount();
    void IsMovementLocked(bool value);

protected:
    bool CanCatch(ItemInventoryCell& cell) override { return !cell.isBlock && cell.Item(); }
    bool HasItems(ItemInventoryCell& cell) override { return cell.Count() > 0; }
    void Tap(ItemInventoryCell* cell) override;
    bool IsEasingLocked() const override { return isMovementLocked; }

private:
    ItemsInInventory* EntryOf(const InventoryItemData* data);
    ItemInventoryCell* CellOf(const InventoryItemData* data);
    void Refill(engine::Ref<ItemInventoryCell> cell);
    std::vector<InventoryData::ItemIdentificatorCountStruct> unknownItems_;
};
