/*
 * Generates enemies from a player's collection and a league, and checks the rarity, added stats,
 * body, name and battle values they get. The rule draws rarities from the saved and barrel
 * characters, takes bodies from the items open in the league, and the army generator calls on that
 * rule to fill an army. Tests change the rule's collection or assets between calls, and a fixed
 * random seed makes the draws repeatable.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "CharacterTestAssets.h"
#include "FakeTexts.h"
#include "characters/BattleCharacterGeneratorRule.h"
#include "characters/EnemyBattleArmyGenerator.h"
#include "engine/random/Random.h"

namespace {

using namespace CharacterTestAssets;
using LeagueEnum = LeagueValuesData::LeagueEnum;

// The ids 1, 2 and 3 match items in the test assets, so the saved character refers to things that
// exist.
CharacterSaveData Saved(RarityEnum rarity, float addHp = 0.0f) {
    CharacterSaveData saved("s", static_cast<int>(rarity), 1, 2, 3);
    saved.addStatsData.hp = addHp;
    return saved;
}

class EnemyGenerator : public ::testing::Test {
protected:
    FakeTexts texts;
    DataHolderAssets assets = Assets();
    BattleCharacterGeneratorRule rule;
    void SetUp() override {
        rule.assets = &assets;
        rule.league = LeagueEnum::Bronze1;
        // The collection is an optional value. It is set to an empty one here so that tests can
        // fill it through the arrow operator.
        rule.collection = BattleCharacterGeneratorRule::PlayerCollection{};
        engine::Random::InitState(21);
    }
};

TEST_F(EnemyGenerator, RaritiesFollowThePlayersCollection) {
    rule.collection->characters.assign(10, Saved(RarityEnum::Common));
    for (int i = 0; i < 200; ++i) ASSERT_EQ(rule.GetRarity().rarity, RarityEnum::Common);

    rule.collection->characters.push_back(Saved(RarityEnum::Epic));
    int epic = 0;
    for (int i = 0; i < 22000; ++i) epic += rule.GetRarity().rarity == RarityEnum::Epic ? 1 : 0;
    // Ten Common and one Epic give Epic one chance in eleven, about 2000 of 22000 draws. The
    // tolerance of 0.01 is about five standard deviations.
    EXPECT_NEAR(epic / 22000.0, 1.0 / 11.0, 0.01);
    rule.collection->characters = {Saved(RarityEnum::Epic)};
    // Compares the whole setting, colour included, and not just the rarity value.
    EXPECT_EQ(rule.GetRarity(), assets.rarityData.raritySettings[3]);
}

TEST_F(EnemyGenerator, BarrelCharactersCountLikeSavedOnes) {
    rule.collection->barrelCharacters = {Saved(RarityEnum::Mystical, 40.0f)};
    EXPECT_EQ(rule.GetRarity().rarity, RarityEnum::Mystical);
    EXPECT_FLOAT_EQ(rule.GetAddStats().hp, 40.0f);
}

TEST_F(EnemyGenerator, WithoutCharactersCommonWithZeroColourAndNoAddedStats) {
    const RarityData::RarityColorValue rarity = rule.GetRarity();
    EXPECT_EQ(rarity.rarity, RarityEnum::Common);
    // The alpha tells this fallback from the Common entry in the settings, whose alpha is 1.
    EXPECT_EQ(rarity.color.a, 0.0f);
    // Added after the draw above. GetAddStats must still answer for that draw, which found nobody,
    // so the 99 hp may not appear; call GetRarity first when the stats should match a character.
    rule.collection->characters = {Saved(RarityEnum::Legendary, 99.0f)};
    EXPECT_EQ(rule.GetAddStats(), AddStatsData{});
}

TEST_F(EnemyGenerator, BodiesOnlyFromItemsOpenInTheLeague) {
    struct Case {
        LeagueEnum league;
        std::vector<int> bodies;
    };
    // Unlocks add up as leagues rise: Bronze3 opens nothing new and keeps ids 1 and 2, Silver1
    // adds 3, and Mega1 includes 4 from Gold1.
    const Case cases[] = {{LeagueEnum::Bronze1, {1, 2}},
                          {LeagueEnum::Bronze3, {1, 2}},
                          {LeagueEnum::Silver1, {1, 2, 3}},
                          {LeagueEnum::Mega1, {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        std::vector<int> ids;
        for (const InventoryItemData* item : BattleCharacterGeneratorRule::EligibleBodies(assets, c.league))
            ids.push_back(item->uniqueItemIdentificator);
        EXPECT_EQ(ids, c.bodies) << static_cast<int>(c.league);
    }
    // The league limits the body only. At least one of the hundred enemies must carry a weapon or
    // texture with id 3 or 4, which are not yet open in Bronze1.
    bool weaponOutsideLeague = false;
    for (int i = 0; i < 100; ++i) {
        const MergeCharacterData enemy = rule.GenerateCharacter();
        ASSERT_LE(enemy.mainType->uniqueItemIdentificator, 2);
        weaponOutsideLeague = weaponOutsideLeague || enemy.weaponType->uniqueItemIdentificator > 2 ||
                              enemy.textureType->uniqueItemIdentificator > 2;
    }
    EXPECT_TRUE(weaponOutsideLeague);
}

TEST_F(EnemyGenerator, NameStartsWithACapital) {
    // a Lemon body with a Tomato or Melon second item
    assets.rewardDropTable.dropTable = {{ItemType::Shark, LeagueEnum::Bronze1}};
    // Drops Kiwi. With only Shark open the body is always Lemon, and its "Le" joined to the end of
    // Tomato or Melon gives "Leto" or "Lelon".
    assets.itemsData.items.resize(3);
    for (int i = 0; i < 20; ++i) {
        const std::string name = rule.GenerateCharacter().characterName;
        ASSERT_TRUE(name == "Leto" || name == "Lelon" || name == "Lemon") << name;
    }
}

TEST_F(EnemyGenerator, ItemsWithoutNamesGiveAnEmptyName) {
    for (InventoryItemData& item : assets.itemsData.items) item.itemNameCode.clear();
    EXPECT_EQ(rule.GenerateCharacter().characterName, "");
    MergeCharacterData chinese = Character(assets, RarityEnum::Common);
    // Renamed after the record was built; the record points at the items, so GetName sees the new
    // names. The first character takes several bytes in UTF-8, and capitalising must leave them
    // intact.
    assets.itemsData.items[0].itemNameCode = "鲨鱼";
    assets.itemsData.items[1].itemNameCode = "";
    assets.itemsData.items[2].itemNameCode = "";
    EXPECT_EQ(rule.GetName(chinese), "鲨鱼");  // nothing to capitalise
}

TEST_F(EnemyGenerator, ArmyOfThreeWithStats) {
    for (InventoryItemData& item : assets.itemsData.items) {
        item.hp = 30.0f;
        item.damage = 3.0f;
    }
    rule.collection->characters = {Saved(RarityEnum::Rare)};
    EnemyBattleArmyGenerator generator;
    generator.generatorRule = &rule;
    const std::vector<BattleCharacterData> army = generator.Generate(3);
    ASSERT_EQ(army.size(), 3u);
    for (const BattleCharacterData& enemy : army) {
        // Three items of 30 hp give 90, and the power of 99 equals that plus three times 3 damage.
        // The saved Rare character has no added stats to raise either.
        EXPECT_FLOAT_EQ(enemy.hp, 90.0f);
        EXPECT_EQ(enemy.power, 99);
    }
    EXPECT_TRUE(generator.Generate(0).empty());
}

// Enemies are not made by merging, so asking this rule for merge chances is a programming error
// and not an empty result.
TEST_F(EnemyGenerator, HasNoDropChance) { EXPECT_THROW(rule.GetDropChance({}, {}), std::logic_error); }

}  // namespace
