/*
 * Builds a small, predictable asset set and characters made from it, so that tests can work out
 * expected ids, chances and names by hand. Assets() combines the items with the rarity settings,
 * even weights and unlock leagues, and Character() then picks three of those items by index.
 * Characters refer to the items of the asset object they were built from, so that object must
 * outlive them.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "characters/ILocalizedTexts.h"
#include "characters/MergeCharacterData.h"
#include "foundation/DataHolderAssets.h"

// Small balance assets for rule tests: items with plain English names, standard rarity settings.
namespace CharacterTestAssets {

using RarityEnum = RarityData::RarityEnum;

inline InventoryItemData Item(int id, ItemType type, const std::string& nameKey, float hp = 0.0f,
                              float damage = 0.0f) {
    InventoryItemData item;
    item.uniqueItemIdentificator = id;
    item.type = type;
    item.itemNameCode = nameKey;
    item.hp = hp;
    item.damage = damage;
    return item;
}

inline RarityData StandardRarities() {
    RarityData data;
    for (int i = 0; i < RarityData::RarityCount; ++i) {
        const float shade = 0.1f * static_cast<float>(i + 1);
        // The list position equals the enum value, which tests rely on when they index
        // raritySettings[3] for Epic. The shade runs from 0.1 for the first rarity to 0.6 for the
        // sixth, so no two colours are equal.
        data.raritySettings.push_back({static_cast<RarityEnum>(i), engine::Color{shade, 0.5f, 1.0f - shade, 1.0f}});
    }
    return data;
}

inline DataHolderAssets Assets() {
    DataHolderAssets assets;
    assets.itemsData.items = {Item(1, ItemType::Shark, "Lemon"), Item(2, ItemType::Zebra, "Tomato"),
                              Item(3, ItemType::Saw, "Melon"), Item(4, ItemType::Cola, "Kiwi")};
    assets.rarityData = StandardRarities();
    for (int i = 0; i < RarityData::RarityCount; ++i)
        assets.rarityWeightTable.rarityWeightList.push_back({static_cast<RarityEnum>(i), 1.0f});
    // Only English has vowels here, which matches the default language of FakeTexts.
    assets.localizationNameGenerationData.languageVowelsLetters[ILocalizedTexts::EnglishLanguage] = {"a", "e", "i",
                                                                                                     "o", "u"};
    assets.mythicLevelsData.defaultNeedXP = 100.0f;
    using LeagueEnum = LeagueValuesData::LeagueEnum;
    // Sets which kinds are open in a league: two from Bronze1, a third from Silver1 and the fourth
    // from Gold1.
    assets.rewardDropTable.dropTable = {{ItemType::Shark, LeagueEnum::Bronze1},
                                        {ItemType::Zebra, LeagueEnum::Bronze1},
                                        {ItemType::Saw, LeagueEnum::Silver1},
                                        {ItemType::Cola, LeagueEnum::Gold1}};
    return assets;
}

// A character of the assets' items with the given rarity.
inline MergeCharacterData Character(const DataHolderAssets& assets, RarityEnum rarity, int body = 0, int weapon = 1,
                                    int texture = 2) {
    MergeCharacterData record;
    // The arguments are list indexes, not item ids: the defaults 0, 1 and 2 give ids 1, 2 and 3.
    // Addresses of list elements are passed, so growing the item list afterwards would leave the
    // record with dangling pointers.
    record.Init("c", &assets.itemsData.items[static_cast<size_t>(body)],
                &assets.itemsData.items[static_cast<size_t>(weapon)],
                &assets.itemsData.items[static_cast<size_t>(texture)], assets.rarityData.GetRarity(rarity), {}, {});
    return record;
}

}  // namespace CharacterTestAssets
