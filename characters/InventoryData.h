#pragma once
#include <vector>

#include "characters/CharacterSaveData.h"
#include "engine/json/Fields.h"
#include "foundation/BaseSaveLoadData.h"

// The items shelf, the barrel's contents, the items ever obtained and those added since the shelf was shown.
struct InventoryData : SaveRecord<InventoryData> {
    struct ItemIdentificatorCountStruct {
        int itemIdentificator = 0;
        int itemCount = 0;
        FIELDS(itemIdentificator, itemCount)

        ItemIdentificatorCountStruct() = default;
        ItemIdentificatorCountStruct(int itemIdentificator, int itemCount)
            : itemIdentificator(itemIdentificator), itemCount(itemCount) {}
    };

    InventoryData() : SaveRecord("InventoryData") {}

    std::vector<ItemIdentificatorCountStruct> itemsInInventory;  // shelf order
    std::vector<ItemIdentificatorCountStruct> selectedItems;     // barrel order, count 1 each
    std::vector<CharacterSaveData> selectedCharacters;           // barrel order
    std::vector<int> openedItems;
    std::vector<ItemIdentificatorCountStruct> lastAddedItemsToInventory;
    FIELDS(itemsInInventory, selectedItems, selectedCharacters, openedItems, lastAddedItemsToInventory)
};
