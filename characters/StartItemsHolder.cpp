/*
 * Pairs each start entry's count with the catalogue's item for its type; repeated types stay
 * separate entries.
 */
#include "characters/StartItemsHolder.h"

std::vector<ItemsInInventoryEntry> StartItemsHolder::GetItems(const InventoryItemsData& catalogue) const {
    std::vector<ItemsInInventoryEntry> entries;
    entries.reserve(items.size());
    for (const ItemsInInventory& entry : items) entries.push_back({catalogue.GetItemByType(entry.type), entry.count});
    return entries;
}
