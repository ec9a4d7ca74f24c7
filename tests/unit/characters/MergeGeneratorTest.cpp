/*
 * Checks how a merge draws a new character from the items and characters in a barrel: its parts,
 * rarity, element and name. The draws come from global random state, so the tests seed it first
 * and repeat over many seeds where one outcome would prove little. The rule also remembers the
 * last chance table together with the contents it was made for, and several tests write that state
 * directly to force a result. Parts are compared by address, so they all have to point into the
 * one catalogue held by the fixture.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "CharacterTestAssets.h"
#include "FakeTexts.h"
#include "characters/MergeCharacterGeneratorRule.h"
#include "engine/random/Random.h"

namespace {

using namespace CharacterTestAssets;

// There are two global random sources; resetting only one would leave the other where the previous
// test stopped.
void Seed(int seed) {
    engine::Random::InitState(seed);
    engine::ShuffleRandom::InitState(seed);
}

class MergeGenerator : public ::testing::Test {
protected:
    FakeTexts texts;
    DataHolderAssets assets = Assets();
    MergeCharacterGeneratorRule rule;
    // The rule only points at the catalogue, so both live in the fixture.
    void SetUp() override { rule.assets = &assets; }
    // Gives the address of the catalogue entry itself, because a copy of an item would not compare
    // equal to a generated part.
    const InventoryItemData* item(int i) { return &assets.itemsData.items[static_cast<size_t>(i)]; }
};

TEST_F(MergeGenerator, SameSeedSameBarrelSameCharacter) {
    const MergeCharacterData barrelCharacter = Character(assets, RarityEnum::Rare, 3, 2, 1);
    const std::vector<const InventoryItemData*> items = {item(0), item(1)};
    auto make = [&](int seed) {
        Seed(seed);
        // A new rule for each run, since a table remembered from the run before would be a second
        // input besides the seed.
        MergeCharacterGeneratorRule fresh;
        fresh.assets = &assets;
        // The chance is asked for first and the character made second, with the same contents, so
        // the roll can use the table just computed.
        fresh.GetDropChance(items, {&barrelCharacter});
        return fresh.GenerateCharacter(items, {&barrelCharacter});
    };
    for (int seed : {1, 2, 3, 99}) {
        const MergeCharacterData a = make(seed), b = make(seed);
        EXPECT_EQ(a.characterName, b.characterName);
        EXPECT_EQ(a.mainType, b.mainType);
        EXPECT_EQ(a.weaponType, b.weaponType);
        EXPECT_EQ(a.textureType, b.textureType);
        EXPECT_EQ(a.rarity, b.rarity);
        EXPECT_EQ(a.mythicalAddData, b.mythicalAddData);
    }
}

TEST_F(MergeGenerator, PartsComeFromThePoolEachOccurrenceOnce) {
    // The indexes are body, weapon and texture: item 3 is in this character twice and item 2 once.
    const MergeCharacterData barrelCharacter = Character(assets, RarityEnum::Common, 3, 3, 2);
    const std::vector<const InventoryItemData*> items = {item(0)};
    for (int seed = 0; seed < 30; ++seed) {
        Seed(seed);
        const MergeCharacterData made = rule.GenerateCharacter(items, {&barrelCharacter});
        std::vector<const InventoryItemData*> parts = {made.mainType, made.weaponType, made.textureType};
        std::vector<const InventoryItemData*> pool = {item(0), item(3), item(3), item(2)};
        for (const InventoryItemData* part : parts) {
            const auto found = std::find(pool.begin(), pool.end(), part);
            ASSERT_NE(found, pool.end()) << "seed " << seed;
            // Removing each match counts the occurrences. Item 3 may be used twice because the
            // pool holds it twice, but a second use of item 0 finds nothing left and fails.
            pool.erase(found);
        }
        EXPECT_EQ(made.addStatsData, AddStatsData{});
        EXPECT_FLOAT_EQ(made.mythicalAddData.xp, 0.0f);
    }
}

TEST_F(MergeGenerator, RollUsesTheShownTableOnceThenComputesAfresh) {
    // All the weight is on index 3, which is Epic, a rarity that these items could not reach by a
    // computed table.
    for (int i = 0; i < RarityData::RarityCount; ++i) rule.lastChance.Set(static_cast<RarityEnum>(i), i == 3 ? 100.0f : 0.0f);
    rule.isGeneratedChance = true;
    const std::vector<const InventoryItemData*> items = {item(0), item(1), item(2)};
    // The remembered contents must equal those passed to GetRarity, otherwise the prepared table
    // is not used.
    rule.lastChanceInputs = {items, {}};
    Seed(5);
    EXPECT_EQ(rule.GetRarity(items, {}).rarity, RarityEnum::Epic);
    // Rolling a table that was shown uses it up.
    EXPECT_FALSE(rule.isGeneratedChance);
    const RarityEnum fresh = rule.GetRarity(items, {}).rarity;  // items only: Common or Uncommon
    EXPECT_TRUE(fresh == RarityEnum::Common || fresh == RarityEnum::Uncommon);
    // The second roll found no table, so it computed one, and computing sets the flag again.
    EXPECT_TRUE(rule.isGeneratedChance);
}

// A table shown for one barrel is not rolled for another: the second caller gets its own.
TEST_F(MergeGenerator, ATableShownForOtherContentsIsComputedAfresh) {
    const MergeCharacterData mystical = Character(assets, RarityEnum::Mystical, 0, 1, 2);
    const std::vector<const InventoryItemData*> items = {item(0), item(1), item(2)};
    for (int seed = 0; seed < 20; ++seed) {
        Seed(seed);
        rule.GetDropChance(items, {});  // items only: Common or Uncommon
        // Three Mystical characters and no items. Had the table shown above been rolled, the
        // result would be Common or Uncommon, below the Legendary asked for here.
        const RarityEnum rolled = rule.GetRarity({}, {&mystical, &mystical, &mystical}).rarity;
        EXPECT_GE(static_cast<int>(rolled), static_cast<int>(RarityEnum::Legendary)) << "seed " << seed;
    }
    // the same contents again (copies of the records) still roll the table shown
    for (int i = 0; i < RarityData::RarityCount; ++i) rule.lastChance.Set(static_cast<RarityEnum>(i), i == 2 ? 100.0f : 0.0f);
    // A record at another address: contents are matched by the three parts and the rarity, not by
    // which record holds them.
    const MergeCharacterData copy = mystical;
    rule.lastChanceInputs = {items, {{mystical.mainType, mystical.weaponType, mystical.textureType, RarityEnum::Mystical}}};
    rule.isGeneratedChance = true;
    EXPECT_EQ(rule.GetRarity(items, {&copy}).rarity, RarityEnum::Rare);
}

TEST_F(MergeGenerator, RollDrawsCeilingTickets) {
    // 0.2 percent still gives one ticket of 101: about one draw in a hundred
    int rare = 0;
    Seed(11);
    for (int i = 0; i < 20000; ++i) {
        // Set up again for every draw, because a roll uses the table up.
        rule.lastChance = {};
        rule.lastChance.Set(RarityEnum::Common, 99.8f);
        rule.lastChance.Set(RarityEnum::Uncommon, 0.0f);
        rule.lastChance.Set(RarityEnum::Rare, 0.2f);
        rule.isGeneratedChance = true;
        // Empty contents match the remembered inputs, which this test leaves at their empty start
        // value, so the prepared table is rolled.
        const RarityEnum r = rule.GetRarity({}, {}).rarity;
        ASSERT_NE(r, RarityEnum::Uncommon);
        rare += r == RarityEnum::Rare ? 1 : 0;
    }
    // The tickets are 100 for 99.8, 0 for 0 and 1 for 0.2, so Rare has 1 in 101, about 198 of
    // 20000 draws. The tolerance allows 60 either way; an exact 0.2 percent would give only about
    // 40 and fail.
    EXPECT_NEAR(rare / 20000.0, 1.0 / 101.0, 0.003);
}

TEST_F(MergeGenerator, OnlyMysticalCharactersGetAnElement) {
    for (int i = 0; i < RarityData::RarityCount; ++i) {
        const auto rarity = static_cast<RarityEnum>(i);
        // Several seeds, so that None for a Mystical character, or an element for another, does
        // not stay hidden behind one lucky draw.
        for (int seed = 0; seed < 10; ++seed) {
            Seed(seed);
            const ElementData::ElementType element = MergeCharacterGeneratorRule::GetElementValue(rarity);
            if (rarity == RarityEnum::Mystical)
                EXPECT_NE(element, ElementData::ElementType::None);
            else
                EXPECT_EQ(element, ElementData::ElementType::None);
        }
    }
}

TEST_F(MergeGenerator, NameSplicesTheBodyWithWeaponOrTexture) {
    // Lemon body, Tomato weapon, Melon texture
    const MergeCharacterData record = Character(assets, RarityEnum::Common, 0, 1, 2);
    bool sawWeapon = false, sawTexture = false;
    for (int seed = 0; seed < 40; ++seed) {
        Seed(seed);
        const std::string name = MergeCharacterGeneratorRule::GetName(record, assets.localizationNameGenerationData);
        // Both names open with the body's "le" and differ in the ending: "to" from the weapon or
        // "lon" from the texture.
        ASSERT_TRUE(name == "leto" || name == "lelon") << name;
        sawWeapon = sawWeapon || name == "leto";
        sawTexture = sawTexture || name == "lelon";
    }
    // Each single name is valid alone, so the two flags are needed to show that both partners are
    // really drawn.
    EXPECT_TRUE(sawWeapon);
    EXPECT_TRUE(sawTexture);
}

TEST_F(MergeGenerator, RandomCharacterTakesAnyCatalogueItemsAndRarity) {
    Seed(3);
    const MergeCharacterData made = rule.GenerateCharacter();
    // Looked up by id in the catalogue; a body from anywhere else would not be found.
    EXPECT_NE(assets.itemsData.GetItemById(made.mainType->uniqueItemIdentificator), nullptr);
    EXPECT_NE(made.weaponType, nullptr);
    EXPECT_NE(made.textureType, nullptr);
    EXPECT_FALSE(made.characterName.empty());
}

}  // namespace
