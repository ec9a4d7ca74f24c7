/*
 * Checks the arithmetic that turns three items, a rarity and two sets of extra stats into a
 * character's battle values. A MergeCharacterData record holds the inputs;
 * BattleCharacterData::Init copies them and computes hp, damage, crit chance and power. The other
 * tests cover rounding, repeated calculation, copies between the record types and the crit roll.
 */
#include <gtest/gtest.h>

#include "characters/BattleCharacterData.h"
#include "characters/MythicCharacterData.h"
#include "characters/RarityData.h"
#include "engine/random/Random.h"

namespace {

using RarityEnum = RarityData::RarityEnum;

InventoryItemData StatItem(float hp, float damage, float crit = 0.0f, bool isRange = false) {
    InventoryItemData item;
    item.hp = hp;
    item.damage = damage;
    item.criticalChance = crit;
    item.isRange = isRange;
    return item;
}

// Expected hp is the sum of the three items and the added hp, divided by 3, times the rarity
// factor (1 for Common up to 6 for Mystical), then changed by the bonus in percent. Uncommon with
// a bonus of 10: 300 / 3 * 2 * 1.1 = 220.
struct StatCase {
    const char* name;
    float hps[3];  // body, weapon, texture
    RarityEnum rarity;
    AddStatsData added;
    AddStatsData bonus;
    float expectedHp;
};

TEST(StatModel, HitPointsSumDivideRarityAndBonus) {
    const StatCase cases[] = {
        {"common items", {30, 60, 90}, RarityEnum::Common, {}, {}, 60.0f},
        {"legendary multiplies by five", {30, 60, 90}, RarityEnum::Legendary, {}, {}, 300.0f},
        {"added hp before the division", {30, 60, 90}, RarityEnum::Common, {.hp = 30}, {}, 70.0f},
        {"ten percent bonus", {100, 100, 100}, RarityEnum::Common, {}, {.hp = 10}, 110.0f},
        {"negative bonus", {100, 100, 100}, RarityEnum::Common, {}, {.hp = -20}, 80.0f},
        {"bonus after the rarity factor", {100, 100, 100}, RarityEnum::Uncommon, {}, {.hp = 10}, 220.0f},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record keeps the addresses of these items, so they must live until the battle data
        // has been computed.
        const InventoryItemData body = StatItem(c.hps[0], 0), weapon = StatItem(c.hps[1], 0),
                                texture = StatItem(c.hps[2], 0);
        MergeCharacterData record;
        record.Init("x", &body, &weapon, &texture, {c.rarity, {}}, {}, c.added);
        // This Init has no parameter for the bonus. It is set afterwards, but before battle.Init
        // copies the record.
        record.bonusStatsData = c.bonus;
        BattleCharacterData battle;
        battle.Init(record);
        EXPECT_FLOAT_EQ(battle.hp, c.expectedHp);
    }
}

TEST(StatModel, CritChanceHasNoRarityFactorAndBonusIsPercentOfIt) {
    const InventoryItemData body = StatItem(0, 0, 20), weapon = StatItem(0, 0, 20), texture = StatItem(0, 0, 20);
    MergeCharacterData record;
    record.Init("x", &body, &weapon, &texture, {RarityEnum::Mystical, {}}, {}, {});
    record.bonusStatsData.critChance = 10;
    BattleCharacterData battle;
    battle.Init(record);
    // The average is 20, and ten percent of it is added: 22. The Mystical factor of 6 would have
    // made it 132.
    EXPECT_FLOAT_EQ(battle.critChance, 22.0f);
}

TEST(StatModel, PowerRoundsHalvesToEven) {
    struct PowerCase {
        float hp, damage;
        int power;
    };
    // Quarters are exact in binary, so the first two sums are true halves: 12.5 goes down to 12
    // and 13.5 up to 14. The other two are ordinary rounding.
    const PowerCase cases[] = {{10.25f, 2.25f, 12}, {11.25f, 2.25f, 14}, {10.0f, 2.6f, 13}, {10.0f, 2.4f, 12}};
    for (const PowerCase& c : cases) {
        BattleCharacterData battle;
        battle.hp = c.hp;
        battle.damage = c.damage;
        EXPECT_EQ(battle.CalculatePower(), c.power) << c.hp << " + " << c.damage;
    }
}

TEST(StatModel, CalculateDoesNotCompoundAndFullPowerSeesNewAddedStats) {
    const InventoryItemData body = StatItem(30, 3), weapon = StatItem(30, 3, 0, true), texture = StatItem(30, 3);
    MergeCharacterData record;
    record.Init("x", &body, &weapon, &texture, {RarityEnum::Rare, {}}, {}, {});
    record.bonusStatsData.hp = 50;
    BattleCharacterData battle;
    battle.Init(record);
    const float hp = battle.hp;
    // A second run starts again from the items rather than from the hp already computed, so rarity
    // and bonus are not applied twice.
    battle.Calculate();
    EXPECT_FLOAT_EQ(battle.hp, hp);
    // Only the weapon is ranged, and that is enough.
    EXPECT_TRUE(battle.isRange);
    EXPECT_EQ(battle.power, 144);  // 30 * 3 / 3 * 3 = 90 hp * 1.5 = 135, damage 9

    // CalculatePower() adds up the hp and damage already computed, so it misses this change.
    // FullCalculatePower() computes the stats again first.
    battle.addStatsData.hp = 30;
    EXPECT_EQ(battle.CalculatePower(), 144);
    EXPECT_EQ(battle.FullCalculatePower(), 189);  // (90 + 30) / 3 * 3 = 120 * 1.5 = 180, + 9
}

TEST(StatModel, MythicInitDropsBonusPercentages) {
    const InventoryItemData item = StatItem(60, 6);
    MergeCharacterData record;
    record.Init("x", &item, &item, &item, {RarityEnum::Mystical, {}}, {ElementData::ElementType::Rock, 7}, {});
    record.bonusStatsData.hp = 100;
    BattleCharacterData source;
    source.Init(record);
    MythicCharacterData mythic;
    mythic.Init(source);
    // 180 / 3 * 6 = 360; with the 100 percent bonus it would have been 720.
    EXPECT_FLOAT_EQ(mythic.hp, 360.0f);
    EXPECT_EQ(mythic.mythicalAddData.element, ElementData::ElementType::Rock);
}

TEST(StatModel, CopiesThroughABattleRecordKeepAllEightFieldsWithTheBonus) {
    const InventoryItemData body = StatItem(30, 3), weapon = StatItem(60, 6), texture = StatItem(90, 9);
    MergeCharacterData record;
    record.Init("Brawler", &body, &weapon, &texture, {RarityEnum::Epic, {}}, {ElementData::ElementType::Rock, 7},
                {.hp = 5});
    record.bonusStatsData.damage = 20;
    BattleCharacterData battle;
    battle.Init(record);
    MergeCharacterData copy;
    copy.Init(battle);
    EXPECT_EQ(copy.characterName, "Brawler");
    // The items are compared by address: a copy refers to the same items and does not duplicate
    // them.
    EXPECT_EQ(copy.mainType, &body);
    EXPECT_EQ(copy.weaponType, &weapon);
    EXPECT_EQ(copy.textureType, &texture);
    EXPECT_EQ(copy.rarity.rarity, RarityEnum::Epic);
    EXPECT_EQ(copy.mythicalAddData.element, ElementData::ElementType::Rock);
    EXPECT_FLOAT_EQ(copy.mythicalAddData.xp, 7.0f);
    EXPECT_FLOAT_EQ(copy.addStatsData.hp, 5.0f);
    EXPECT_FLOAT_EQ(copy.bonusStatsData.damage, 20.0f);
    // a record copied onto itself stays as it was
    battle.Init(battle);
    EXPECT_EQ(battle.characterName, "Brawler");
    EXPECT_FLOAT_EQ(battle.bonusStatsData.damage, 20.0f);
}

TEST(StatModel, CritTestAgainstDrawFromZeroToNinetyNine) {
    BattleCharacterData battle;
    // A fixed seed makes the draws repeatable.
    engine::Random::InitState(7);
    // The draw must be strictly below the chance, so even a draw of 0 is no crit at chance 0,
    // while 99 still is one at 100.
    battle.critChance = 0;
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(battle.IsCrit());
    battle.critChance = 100;
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(battle.IsCrit());
    battle.critChance = 30.5f;  // crits on draws 0..30: 31 of 100
    int crits = 0;
    for (int i = 0; i < 20000; ++i) crits += battle.IsCrit() ? 1 : 0;
    EXPECT_NEAR(crits / 20000.0, 0.31, 0.015);
}

}  // namespace
