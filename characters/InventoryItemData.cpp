/*
 * Looks up catalogue items by linear scan and hands out pointers into the items vector. Character
 * records keep such pointers, so the vector must not be resized or replaced while they are in use.
 */
#include "characters/InventoryItemData.h"

#include "characters/ILocalizedTexts.h"

// Nothing is cached, so the text follows the source in use.
std::string InventoryItemData::itemName() const { return LocalizedTexts().GetText(itemNameCode); }

const InventoryItemData* InventoryItemsData::GetItemById(int uniqueItemIdentificator) const {
    for (const InventoryItemData& item : items) {
        if (item.uniqueItemIdentificator == uniqueItemIdentificator) return &item;
    }
    return nullptr;
}

const InventoryItemData* InventoryItemsData::GetItemByType(ItemType type) const {
    for (const InventoryItemData& item : items) {
        if (item.type == type) return &item;
    }
    return nullptr;
}

std::vector<const InventoryItemData*> InventoryItemsData::AllItems() const {
    std::vector<const InventoryItemData*> all;
    all.reserve(items.size());
    for (const InventoryItemData& item : items) all.push_back(&item);
    return all;
}
