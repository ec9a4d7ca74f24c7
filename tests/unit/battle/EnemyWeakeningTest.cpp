#include <gtest/gtest.h>

#include "battle/CharacterChoiceUIController.h"
#include "characters/BattleCharacterData.h"

namespace {

using Rarity = RarityData::RarityEnum;

// three items of 90 hit points, 9.9 damage and a 12 s ultimate
BattleCharacterData Enemy(Rarity rarity) {
    static InventoryItemData item = [] {
        InventoryItemData i;
        i.type = ItemType::Shark;
        i.hp = 90.0f;
        i.damage = 9.9f;
        i.ultimateCooldown = 12.0f;
        return i;
    }();
    MergeCharacterData character;
    character.Init("", &item, &item, &item, RarityData::RarityColorValue{rarity, {}}, {}, {});
    BattleCharacterData data;
    data.Init(character);
    return data;
}

// Through the added stats a tenth off the computed values is a third of a tenth per rarity step,
// so the default 0.9 weakens a Common enemy by 3.3 % and a Mystical one by 20 %; the ultimate's
// cooldown of 12 s grows by 5 x 12 / 3 to 32 s whatever the rarity.
TEST(EnemyWeakening, GoesThroughTheAddedStats) {
    struct Case {
        Rarity rarity;
        float hp, damage, ultimate;
    } cases[] = {
        {Rarity::Common, 87.0f, 9.57f, 32.0f},
        {Rarity::Rare, 243.0f, 26.73f, 32.0f},
        {Rarity::Legendary, 375.0f, 41.25f, 32.0f},
        {Rarity::Mystical, 432.0f, 47.52f, 32.0f},
    };
    for (const Case& c : cases) {
        BattleCharacterData enemy = Enemy(c.rarity);
        CharacterChoiceUIController::WeakenEnemy(enemy, 0.9f, 5.0f);
        EXPECT_NEAR(enemy.hp, c.hp, 1e-2f) << static_cast<int>(c.rarity);
        EXPECT_NEAR(enemy.damage, c.damage, 1e-2f) << static_cast<int>(c.rarity);
        EXPECT_NEAR(enemy.ultimateCooldown, c.ultimate, 1e-3f) << static_cast<int>(c.rarity);
        EXPECT_EQ(enemy.power, static_cast<int>(std::lround(enemy.hp + enemy.damage)));
    }
}

TEST(EnemyWeakening, ACoefficientAtOrBelowZeroNeverLeavesAnEnemyWithoutLifeOrWithHealingBlows) {
    for (const float coef : {0.0f, -0.5f, -4.0f}) {
        for (const Rarity rarity : {Rarity::Common, Rarity::Mystical}) {
            BattleCharacterData enemy = Enemy(rarity);
            CharacterChoiceUIController::WeakenEnemy(enemy, coef, 5.0f);
            EXPECT_GE(enemy.hp, 1.0f) << coef;
            EXPECT_GE(enemy.damage, 1.0f) << coef;
            enemy.Calculate();  // the unit computes its record again when it is spawned
            EXPECT_GE(enemy.hp, 1.0f) << coef;
            EXPECT_GE(enemy.damage, 1.0f) << coef;
        }
    }
}

TEST(ArmyChoice, TitleNamesTheFighters) {
    EXPECT_EQ(CharacterChoiceUIController::Title(2), "选择 2 个怪兽出战!");
    EXPECT_EQ(CharacterChoiceUIController::Title(3), "选择 3 个怪兽出战!");
}

}  // namespace
