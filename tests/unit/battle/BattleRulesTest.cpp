/*
 * Checks the battle arithmetic without running a battle: the value of a blow, critical rolls, the
 * tutorial boosts, unit size, the direction of the death impulse, and the hit point bar with its
 * pop-up labels. Most checks call a static function with plain numbers and compare the result. The
 * tutorial tests first build a unit from three items and let Init compute its stats, then apply
 * the boost, which works through added stats and has the unit's values computed again. Random
 * parts run from a fixed seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/Attacking.h"
#include "battle/BattleCharacterController.h"
#include "battle/DamageText.h"
#include "battle/HPController.h"
#include "characters/BattleCharacterData.h"
#include "engine/random/Random.h"

namespace {

using Element = ElementData::ElementType;
using Rarity = RarityData::RarityEnum;

// Rock beats Shears beats Paper beats Rock by 30 %, and the reverse pairs lose 30 %; a second
// Rock-Shears row further down must never be read.
ElementData Elements() {
    ElementData data;
    data.elementDamageSettings = {{Element::Rock, Element::Shears, 30.0f},   {Element::Shears, Element::Paper, 30.0f},
                                  {Element::Paper, Element::Rock, 30.0f},    {Element::Shears, Element::Rock, -30.0f},
                                  {Element::Paper, Element::Shears, -30.0f}, {Element::Rock, Element::Paper, -30.0f},
                                  {Element::Rock, Element::Shears, 90.0f}};
    return data;
}

// The three factors multiply: 10 x 1.5 x 1.3 = 19.5 for a critical blow with the advantage, and 20
// x 2 x 0.7 = 28 for one against it. A pair without a row counts as a factor of 1.
TEST(Blow, DamageTimesCriticalTimesElement) {
    const ElementData elements = Elements();
    struct Case {
        float damage, critCoef;
        Element attacker, target;
        float expected;
    } cases[] = {
        {10.0f, 1.0f, Element::Rock, Element::Shears, 13.0f},   // first matching row wins
        {10.0f, 1.5f, Element::Rock, Element::Shears, 19.5f},
        {10.0f, 1.0f, Element::Shears, Element::Rock, 7.0f},
        {20.0f, 2.0f, Element::Paper, Element::Shears, 28.0f},
        {10.0f, 1.0f, Element::Rock, Element::Rock, 10.0f},     // no row: neutral
        {10.0f, 1.5f, Element::None, Element::Shears, 15.0f},   // None is neutral both ways
        {10.0f, 1.5f, Element::Paper, Element::None, 15.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Attacking::BlowValue(c.damage, c.critCoef, elements, c.attacker, c.target), c.expected)
            << c.damage << " x " << c.critCoef << " " << static_cast<int>(c.attacker) << "->" << static_cast<int>(c.target);
}

TEST(Blow, CriticalRollsFollowTheChance) {
    engine::Random::InitState(5);
    BattleCharacterData unit;
    // The chance is a percentage. 0 and 100 must be exact; the others get room for luck: 8 percent
    // of 2000 is 160 with a standard deviation of about 12, so the limits lie some four deviations
    // away.
    struct Case {
        float chance;
        int minCrits, maxCrits;  // of 2000 rolls
    } cases[] = {{0.0f, 0, 0}, {100.0f, 2000, 2000}, {8.0f, 110, 210}, {50.0f, 900, 1100}};
    for (const Case& c : cases) {
        unit.critChance = c.chance;
        int crits = 0;
        for (int i = 0; i < 2000; ++i) crits += unit.IsCrit() ? 1 : 0;
        EXPECT_GE(crits, c.minCrits) << c.chance;
        EXPECT_LE(crits, c.maxCrits) << c.chance;
    }
}

// A Common or Rare unit of three shark items: 90 hit points and 9.9 damage a piece.
BattleCharacterData Shark(Rarity rarity) {
    // Static, so the pointers given to Init stay valid after this function returns.
    static InventoryItemData shark = [] {
        InventoryItemData item;
        item.type = ItemType::Shark;
        item.hp = 90.0f;
        item.damage = 9.9f;
        item.ultimateCooldown = 12.0f;
        return item;
    }();
    MergeCharacterData character;
    character.Init("", &shark, &shark, &shark, RarityData::RarityColorValue{rarity, {}}, {}, {});
    BattleCharacterData data;
    data.Init(character);
    return data;
}

// For a Rare unit r is 2 and D is its computed 29.7, so the damage becomes (29.7 + 89.1) / 3 x 3 =
// 118.8. The boost starts from the computed value, which already contains the rarity factor, so a
// Rare unit gains fourfold where a Common one only doubles.
TEST(TutorialBattle, PlayerUnitsGainThreeTimesTheirDamageAndTwiceTheirHitPointsAsAddedStats) {
    struct Case {
        Rarity rarity;
        float hp, damage;  // computed before
        float boostedHp, boostedDamage;
    } cases[] = {
        // added damage +3D makes (3 x 9.9 + 3D) / 3 x (r + 1); added hit points +2H likewise
        {Rarity::Common, 90.0f, 9.9f, 150.0f, 19.8f},
        {Rarity::Rare, 270.0f, 29.7f, 810.0f, 118.8f},
    };
    for (const Case& c : cases) {
        BattleCharacterData data = Shark(c.rarity);
        ASSERT_FLOAT_EQ(data.hp, c.hp);
        ASSERT_FLOAT_EQ(data.damage, c.damage);
        BattleCharacterController::ApplyTutorialBoost(data, true);
        EXPECT_NEAR(data.hp, c.boostedHp, 1e-3f);
        EXPECT_NEAR(data.damage, c.boostedDamage, 1e-3f);
        EXPECT_FLOAT_EQ(data.ultimateCooldown, 12.0f);
    }
}

TEST(TutorialBattle, EnemyUnitsGainOneToThreeDamageTwiceTheirHitPointsAndNoUltimate) {
    engine::Random::InitState(9);
    // The added damage is random, so many units are tried against both limits.
    for (int i = 0; i < 50; ++i) {
        BattleCharacterData data = Shark(Rarity::Common);
        BattleCharacterController::ApplyTutorialBoost(data, false);
        EXPECT_NEAR(data.hp, 150.0f, 1e-3f);
        // one to three added damage is a third of that on the unit
        EXPECT_GE(data.damage, 9.9f + 1.0f / 3.0f - 1e-4f);
        EXPECT_LE(data.damage, 9.9f + 3.0f / 3.0f + 1e-4f);
        // A timer can never reach an infinite cooldown, so these enemies never use their ultimate.
        EXPECT_EQ(data.ultimateCooldown, std::numeric_limits<float>::infinity());
    }
}

// The size is 1 plus the step times the rarity's place in the order: Mystical is five steps above
// Common, so 1 + 5 x 0.1 = 1.5.
TEST(UnitSize, GrowsATenthPerRarityStep) {
    const std::pair<Rarity, float> cases[] = {{Rarity::Common, 1.0f}, {Rarity::Uncommon, 1.1f}, {Rarity::Rare, 1.2f},
                                              {Rarity::Epic, 1.3f},   {Rarity::Legendary, 1.4f}, {Rarity::Mystical, 1.5f}};
    for (const auto& [rarity, size] : cases)
        EXPECT_FLOAT_EQ(BattleCharacterController::RaritySize(rarity, 0.1f), size) << static_cast<int>(rarity);
}

// The killer's position comes first and the victim's second; the result is their difference scaled
// to length 1.
TEST(Death, ImpulsePointsAwayFromTheKillerAndNeverIsNaN) {
    EXPECT_EQ(BattleCharacterController::DeathImpulseDirection({0, 0, 0}, {0, 0, 3}), glm::vec3(0, 0, 1));
    EXPECT_EQ(BattleCharacterController::DeathImpulseDirection({2, 0, 0}, {0, 0, 0}), glm::vec3(-1, 0, 0));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Equal positions have no direction, and normalising a zero vector would give NaN, as would a
    // NaN position. Both must still yield some unit vector, since a NaN impulse would spoil the
    // body's physics.
    for (const glm::vec3 to : {glm::vec3(1, 0, 1), glm::vec3(nan, 0, 0)}) {
        const glm::vec3 d = BattleCharacterController::DeathImpulseDirection(glm::vec3(1, 0, 1), to);
        EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z));
        EXPECT_NEAR(glm::length(d), 1.0f, 1e-5f);
    }
}

TEST(HitPointBar, FillStaysWithinTheBarAndPopUpsRoundUp) {
    EXPECT_FLOAT_EQ(HPController::FillOf(50.0f, 200.0f), 0.25f);
    // Damage beyond the remaining hit points gives a negative value, which must show as an empty
    // bar.
    EXPECT_FLOAT_EQ(HPController::FillOf(-30.0f, 200.0f), 0.0f);
    EXPECT_FLOAT_EQ(HPController::FillOf(250.0f, 200.0f), 1.0f);
    // A maximum of zero would otherwise divide by zero; the bar shows empty.
    EXPECT_FLOAT_EQ(HPController::FillOf(10.0f, 0.0f), 0.0f);
    EXPECT_EQ(DamageText::Label(10.2f), "-11");
    EXPECT_EQ(DamageText::Label(10.0f), "-10");
    // Rounding up keeps a weak hit from being shown as zero damage.
    EXPECT_EQ(DamageText::Label(0.3f), "-1");
}

}  // namespace
