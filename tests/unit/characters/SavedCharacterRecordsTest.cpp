/*
 * Checks how characters and the inventory are saved as JSON and turned back into usable records. A
 * save entry holds numbers for the rarity and the items, and ToRecord() looks them up again in the
 * loaded assets. The tests save through one object and load through another, so what they compare
 * has really gone through the store.
 */
#include <gtest/gtest.h>

#include "CharacterTestAssets.h"
#include "characters/CharactersData.h"
#include "characters/InventoryData.h"
#include "support/MemoryPrefs.h"

namespace {

using namespace CharacterTestAssets;

class SavedCharacterRecords : public ::testing::Test {
protected:
    // Save() and Load() reach this in-memory store without being handed it, and the tests read the
    // raw JSON straight from it.
    testsupport::MemoryPrefs store;
    DataHolderAssets assets = Assets();
};

TEST_F(SavedCharacterRecords, FirstRunListsAreEmptyAndLoadingWritesNothing) {
    CharactersData characters;
    InventoryData inventory;
    characters.Load();
    inventory.Load();
    EXPECT_TRUE(characters.characters.empty());
    // Loading with no saved data must not create the keys; only the explicit Save() below does.
    EXPECT_FALSE(store.HasKey("CharactersData"));
    EXPECT_FALSE(store.HasKey("InventoryData"));
    characters.Save();
    inventory.Save();
    // The exact text is compared because the key names are the save format: renaming one would
    // leave existing saves unread.
    EXPECT_EQ(store.GetString("CharactersData", ""), R"({"characters":[]})");
    EXPECT_EQ(store.GetString("InventoryData", ""),
              R"({"itemsInInventory":[],"selectedItems":[],"selectedCharacters":[],"openedItems":[],)"
              R"("lastAddedItemsToInventory":[]})");
}

TEST_F(SavedCharacterRecords, LegendarySavesItsPositionAndLoadsBackWithColour) {
    // The items at positions 0, 1 and 2 of the test assets carry the identificators 1, 2 and 3,
    // and it is those that appear in the JSON.
    MergeCharacterData record = Character(assets, RarityEnum::Legendary, 0, 1, 2);
    record.characterName = "leto";
    record.addStatsData.hp = 12.5f;
    record.mythicalAddData = {ElementData::ElementType::Paper, 150.0f};

    CharactersData characters;
    characters.characters.push_back(CharacterSaveData(record, assets.rarityData));
    characters.Save();
    EXPECT_EQ(store.GetString("CharactersData", ""),
              R"({"characters":[{"characterName":"leto","characterRarity":4,"characterMainDataIdentificator":1,)"
              R"("characterWeaponDataIdentificator":2,"characterTextureDataIdentificator":3,)"
              R"("addStatsData":{"hp":12.5,"damage":0.0,"ultimateCooldown":0.0,"cooldown":0.0,"moveSpeed":0.0,)"
              R"("critChance":0.0,"critCoef":0.0},"mythicalAddData":{"element":3,"xp":150.0}}]})");

    CharactersData loaded;
    loaded.Load();
    ASSERT_EQ(loaded.characters.size(), 1u);
    const std::optional<MergeCharacterData> loadedRecord = loaded.characters[0].ToRecord(assets.itemsData, assets.rarityData);
    ASSERT_TRUE(loadedRecord.has_value());
    const MergeCharacterData& back = *loadedRecord;
    // Only the position 4 was saved; the whole rarity entry, with its colour, comes from the
    // settings.
    EXPECT_EQ(back.rarity, assets.rarityData.raritySettings[4]);
    EXPECT_EQ(back.mainType, record.mainType);
    EXPECT_EQ(back.weaponType, record.weaponType);
    EXPECT_EQ(back.textureType, record.textureType);
    EXPECT_EQ(back.addStatsData, record.addStatsData);
    EXPECT_EQ(back.mythicalAddData, record.mythicalAddData);
    // The JSON has no field for the bonus percentages, so a loaded record has the default ones.
    EXPECT_EQ(back.bonusStatsData, AddStatsData{});
}

// The numbers are the rarity position followed by the main, weapon and texture items. Position 5
// is the last valid rarity, so 6 and -1 fall just outside, and no item is numbered 77. Each bad
// entry gives an empty optional, not a partly filled record.
TEST_F(SavedCharacterRecords, EntryNamingAnUnknownItemOrRarityIsSkipped) {
    EXPECT_TRUE(CharacterSaveData("ok", 5, 1, 2, 3).ToRecord(assets.itemsData, assets.rarityData).has_value());
    EXPECT_FALSE(CharacterSaveData("gone", 0, 1, 77, 3).ToRecord(assets.itemsData, assets.rarityData).has_value());
    EXPECT_FALSE(CharacterSaveData("odd", 6, 1, 2, 3).ToRecord(assets.itemsData, assets.rarityData).has_value());
    EXPECT_FALSE(CharacterSaveData("odd", -1, 1, 2, 3).ToRecord(assets.itemsData, assets.rarityData).has_value());
}

TEST_F(SavedCharacterRecords, RemoveAndAddStatsMatchNameRarityAndItemsOnly) {
    MergeCharacterData record = Character(assets, RarityEnum::Mystical);
    CharactersData characters;
    CharacterSaveData entry(record, assets.rarityData);
    entry.addStatsData.hp = 40.0f;
    entry.mythicalAddData.xp = 999.0f;
    // Two entries that match the same record and differ only in added hp, which shows which one
    // was read or removed. Neither has the record's own stats or experience, and both still match.
    characters.characters = {entry, entry};
    characters.characters[1].addStatsData.hp = 80.0f;

    EXPECT_FLOAT_EQ(characters.GetCharacterAddStats(record).hp, 40.0f);  // the first match
    characters.RemoveCharacter(record);
    ASSERT_EQ(characters.characters.size(), 1u);  // one per call
    EXPECT_FLOAT_EQ(characters.characters[0].addStatsData.hp, 80.0f);

    MergeCharacterData other = record;
    other.characterName = "someone else";
    // Without a match the stats are the defaults, and removing changes nothing.
    EXPECT_EQ(characters.GetCharacterAddStats(other), AddStatsData{});
    characters.RemoveCharacter(other);
    EXPECT_EQ(characters.characters.size(), 1u);
}

TEST_F(SavedCharacterRecords, BarrelCharacterKeepsAddedStatsAndMythicData) {
    MergeCharacterData record = Character(assets, RarityEnum::Mystical);
    record.addStatsData.damage = 6.0f;
    record.mythicalAddData = {ElementData::ElementType::Rock, 300.0f};
    InventoryData inventory;
    // Characters in the barrel use the same save entry as those in the collection, so their added
    // stats and mythic data must survive here as well.
    inventory.selectedCharacters.push_back(CharacterSaveData(record, assets.rarityData));
    inventory.itemsInInventory.emplace_back(101, 3);
    inventory.openedItems = {101};
    inventory.Save();

    InventoryData loaded;
    loaded.Load();
    ASSERT_EQ(loaded.selectedCharacters.size(), 1u);
    EXPECT_FLOAT_EQ(loaded.selectedCharacters[0].addStatsData.damage, 6.0f);
    EXPECT_EQ(loaded.selectedCharacters[0].mythicalAddData, record.mythicalAddData);
    ASSERT_EQ(loaded.itemsInInventory.size(), 1u);
    EXPECT_EQ(loaded.itemsInInventory[0].itemCount, 3);
    EXPECT_EQ(loaded.openedItems, std::vector<int>{101});
}

}  // namespace
