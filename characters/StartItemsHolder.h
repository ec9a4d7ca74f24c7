#pragma once
#include <vector>

#include "characters/InventoryItemData.h"
#include "engine/json/Fields.h"

// An entry of the items shelf: a catalogue item and how many the player holds.
struct ItemsInInventoryEntry {
    const InventoryItemData* item = nullptr;
    int count = 0;
};

// The items a new player's items shelf starts with, in shelf order.
struct StartItemsHolder {
    struct ItemsInInventory {
        ItemType type = ItemType::None;
        int count = 0;
        FIELDS(type, count)
    };

    std::vector<ItemsInInventory> items;
    FIELDS(items)

    // A new list of shelf entries, one per start entry, in order; the item is the first of its kind in the catalogue.
    std::vector<ItemsInInventoryEntry> GetItems(const InventoryItemsData& catalogue) const;
};
