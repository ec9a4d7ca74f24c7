#pragma once
#include <string>
#include <vector>

#include "characters/ElementData.h"
#include "characters/ItemType.h"
#include "engine/json/Fields.h"

// One item of the catalogue; any item can serve a character as body, weapon or texture.
// Its models come with the character model kit.
struct InventoryItemData {
    int uniqueItemIdentificator = 0;
    ItemType type = ItemType::None;
    std::string itemNameCode;
    ElementData::ElementType element = ElementData::ElementType::None;
    bool isRange = false;
    // stats
    float hp = 0.0f;
    float damage = 0.0f;
    float ultimateCooldown = 0.0f;
    float cooldown = 0.0f;
    float moveSpeed = 0.0f;
    float criticalChance = 0.0f;
    float criticalDamageCoef = 0.0f;
    FIELDS(uniqueItemIdentificator, type, itemNameCode, element, isRange, hp, damage, ultimateCooldown, cooldown,
           moveSpeed, criticalChance, criticalDamageCoef)

    // The localised name, read afresh each time.
    std::string itemName() const;
};

// The catalogue of all items, in editor order.
struct InventoryItemsData {
    std::vector<InventoryItemData> items;
    FIELDS(items)

    // The first item with this identifier, or nullptr.
    const InventoryItemData* GetItemById(int uniqueItemIdentificator) const;
    // The first item of this kind, or nullptr.
    const InventoryItemData* GetItemByType(ItemType type) const;
    // Every item of the catalogue, as references, in order.
    std::vector<const InventoryItemData*> AllItems() const;
};
