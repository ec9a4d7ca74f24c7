/*
 * Checks lookups in the item catalogue, the building of a player's start list from it, and the
 * text names of item kinds. Lookups and start lists give pointers into the catalogue, so the tests
 * compare addresses.
 */
#include <gtest/gtest.h>

#include "characters/ItemType.h"
#include "characters/StartItemsHolder.h"

namespace {

InventoryItemData Item(int id, ItemType type) {
    InventoryItemData item;
    item.uniqueItemIdentificator = id;
    item.type = type;
    return item;
}

TEST(ItemCatalogue, LookupsTakeTheFirstMatch) {
    InventoryItemsData catalogue;
    // Holds duplicates both ways: Shark has ids 7 and 8, and id 7 is also used by Burger. List
    // order decides which one is found.
    catalogue.items = {Item(7, ItemType::Shark), Item(8, ItemType::Shark), Item(7, ItemType::Burger)};
    EXPECT_EQ(catalogue.GetItemByType(ItemType::Shark), &catalogue.items[0]);
    EXPECT_EQ(catalogue.GetItemById(7), &catalogue.items[0]);
    EXPECT_EQ(catalogue.GetItemByType(ItemType::Burger), &catalogue.items[2]);
    EXPECT_EQ(catalogue.GetItemById(9), nullptr);
    EXPECT_EQ(catalogue.GetItemByType(ItemType::Dino), nullptr);
}

TEST(ItemCatalogue, StartItemsKeepOrderAndCountsInANewListEachCall) {
    InventoryItemsData catalogue;
    catalogue.items = {Item(1, ItemType::Cola), Item(2, ItemType::Shark)};
    StartItemsHolder start;
    // Neither the row with count 0 nor the repeated Shark may be dropped or merged, so three rows
    // give three entries.
    start.items = {{ItemType::Shark, 3}, {ItemType::Cola, 0}, {ItemType::Shark, 1}};
    std::vector<ItemsInInventoryEntry> first = start.GetItems(catalogue);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].item, &catalogue.items[1]);
    EXPECT_EQ(first[0].count, 3);
    EXPECT_EQ(first[1].item, &catalogue.items[0]);
    EXPECT_EQ(first[1].count, 0);
    EXPECT_EQ(first[2].count, 1);
    // Changing the returned list must not reach the holder, which still gives 3 on the next call.
    first[0].count = 99;
    EXPECT_EQ(start.GetItems(catalogue)[0].count, 3);
}

TEST(ItemCatalogue, KindNamesAsAnimatorStatesUseThem) {
    EXPECT_EQ(ItemTypeName(ItemType::GPU), "GPU");
    EXPECT_EQ(ItemTypeName(ItemType::Nutella), "Nutella");
    EXPECT_EQ(ItemTypeName(ItemType::Burger), "Burger");
    // A value outside the enum falls back to a name instead of failing.
    EXPECT_EQ(ItemTypeName(static_cast<ItemType>(42)), "None");
}

}  // namespace
