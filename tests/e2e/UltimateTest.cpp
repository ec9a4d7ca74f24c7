/*
 * Stages fights on a booted battle level and checks what an ultimate does to time, fog, charge
 * buttons and damage counters. SetUp boots the harness and fetches the level's controller, Open
 * hands it two armies, and then the fight moves on only as frames are stepped. An ultimate starts
 * from a tap on its named button or straight from the UI's OnClick. The outcome is read from the
 * controller's slow-time flag, the units' pause flags and the static ability counters. Open has to
 * come before any access to an army or a button by index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleCameraController.h"
#include "battle/BattleLevelController.h"
#include "battle/CharactersUltaUIPrefab.h"
#include "battle/Damagable.h"
#include "battle/UltimateUI.h"
#include "engine/render/MeshRenderer.h"
#include "support/FightHarness.h"
#include "support/NamedTaps.h"

namespace {

using testsupport::FightHarness;
using Records = BattleLevelController::Records;

// Ultimates on the battle level, armies handed straight to its controller. Player charges last
// about a second; enemy ultimates never come.
class Ultimate : public ::testing::Test {
protected:
    FightHarness fight;
    BattleLevelController* battle = nullptr;

    void SetUp() override {
        ASSERT_TRUE(fight.Boot(5, ::testing::TempDir() + "bb-ultimate"));
        battle = BattleLevelController::Instance();
        ASSERT_NE(battle, nullptr);
    }
    // The armies must be in place before the battle starts, so the order of these two calls
    // matters.
    void Open(const Records& player, const Records& enemy) {
        battle->SetupBattle(player, enemy);
        battle->StartBattle();
    }
    static std::shared_ptr<BattleCharacterData> Quick(const std::array<int, 3>& kinds) { return FightHarness::Record(kinds, -28.0f); }
    static std::shared_ptr<BattleCharacterData> Never(const std::array<int, 3>& kinds) { return FightHarness::Record(kinds, 1e6f); }
    CharactersUltaUIPrefab* Button(int i) const { return battle->ultimateUI->allParts[static_cast<std::size_t>(i)].Get(); }
    // Steps at most 600 frames, ten seconds at sixty a second, and stops early once charged. The
    // fight goes on meanwhile, so units may lose health while a test waits.
    bool AwaitCharged(int i) {
        for (int f = 0; f < 60 * 10 && !Button(i)->IsCharged(); ++f) fight.Step();
        return Button(i)->IsCharged();
    }
    // The frame count is cut to a whole number: 2.5 seconds give 150 steps.
    void Run(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) fight.Step();
    }
    // Empty slots are skipped, and an army without units counts as not paused.
    static bool AnyPaused(const BattleLevelController::Army& army) {
        for (const auto& unit : army)
            if (unit && unit->isPaused) return true;
        return false;
    }
};

TEST_F(Ultimate, AChargedButtonFiresFreezesTheFieldAndStrikesEveryEnemyOnce) {
    // a close fighter against two enemies
    Open({Quick({17, 16, 17})}, {Never({10, 9, 10}), Never({5, 1, 5})});
    ASSERT_TRUE(AwaitCharged(0));
    // Health is noted after the charge, because ordinary blows may already have landed while
    // waiting.
    std::vector<float> before;
    for (const auto& enemy : battle->enemyArmy) before.push_back(enemy->damagable->hp);
    testsupport::NamedTaps taps(*fight.session);
    ASSERT_TRUE(taps.AwaitAndTap("ultimate:0"));
    EXPECT_TRUE(battle->isSlowTimeNow);
    EXPECT_TRUE(AnyPaused(battle->enemyArmy)) << "the field freezes";
    EXPECT_FALSE(Button(0)->IsCharged()) << "the fired button charges again";
    Run(2.5);
    EXPECT_FALSE(battle->isSlowTimeNow);
    EXPECT_FALSE(AnyPaused(battle->enemyArmy));
    EXPECT_EQ(BattleLevelController::ability_usedCount, 1);
    const BattleCharacterData& attacker = *battle->playerArmy[0]->battleData;
    const float strike = attacker.damage * attacker.critCoef;
    // One full strike on each of the two enemies.
    EXPECT_NEAR(BattleLevelController::ability_dmg_dealt, strike * 2.0f, 1e-2f);
    // An upper bound, not an exact value, since ordinary blows may take off more than the strike.
    for (std::size_t i = 0; i < battle->enemyStartArmy.size(); ++i)
        EXPECT_LE(battle->enemyStartArmy[i]->damagable->hp, before[i] - strike + 1e-2f);
}

TEST_F(Ultimate, ARangedUltimateWithSeveralTrailsThawsOnceAfterTheLastTrail) {
    // an eagle-weaponed ranged attacker against three far enemies
    Open({Quick({15, 15, 15})}, {Never({19, 1, 19}), Never({19, 1, 19}), Never({19, 1, 19})});
    ASSERT_TRUE(AwaitCharged(0));
    BattleCharacterController* attacker = battle->playerArmy[0].Get();
    auto* renderer = attacker->gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    const int queue = renderer->materials().front()->renderQueue;
    int thaws = 0;
    bool wasPaused = false;
    // Called without a tap, so the freeze can be checked before another frame runs.
    battle->ultimateUI->OnClick(attacker);
    ASSERT_TRUE(battle->isSlowTimeNow);
    for (int f = 0; f < 60 * 4; ++f) {
        fight.Step();
        const bool paused = AnyPaused(battle->enemyArmy);
        // Counts each change from paused to unpaused. A field that thawed after the first trail
        // and froze again for the next would give more than one.
        if (wasPaused && !paused) ++thaws;
        wasPaused = paused;
        if (thaws == 0) {
            EXPECT_TRUE(battle->isSlowTimeNow);
        }
    }
    EXPECT_EQ(thaws, 1);
    EXPECT_FALSE(battle->isSlowTimeNow);
    EXPECT_EQ(renderer->materials().front()->renderQueue, queue) << "the attacker drawn over the fog once, and back";
    // every living enemy was struck by each of the three trails
    const float strike = attacker->battleData->damage * attacker->battleData->critCoef;
    // Three trails times three enemies make nine strikes.
    EXPECT_NEAR(BattleLevelController::ability_dmg_dealt, strike * 9.0f, 0.05f);
}

TEST_F(Ultimate, AnUltimateAgainstAnArmyWithNobodyLeftStillThawsClearsTheFogAndUnlocks) {
    // The second fighter is there to ask for the next ultimate at the end.
    Open({Quick({15, 15, 15}), Quick({1, 4, 1})}, {});
    ASSERT_TRUE(AwaitCharged(0));
    battle->ultimateUI->OnClick(battle->playerArmy[0].Get());
    ASSERT_TRUE(battle->isSlowTimeNow);
    Run(3.0);
    EXPECT_FALSE(battle->isSlowTimeNow);
    EXPECT_FALSE(AnyPaused(battle->playerArmy));
    EXPECT_NEAR(battle->cameraController->fogMaterial->alpha(), 0.0f, 1e-3f);
    EXPECT_TRUE(battle->BlackEffect(battle->playerArmy[1].Get())) << "the next ultimate may start";
}

TEST_F(Ultimate, ATapWhileAnUltimateRunsIsIgnoredAndKeepsItsCharge) {
    Open({Quick({17, 16, 17}), Quick({16, 17, 16})}, {Never({10, 9, 10})});
    ASSERT_TRUE(AwaitCharged(0));
    ASSERT_TRUE(AwaitCharged(1));
    testsupport::NamedTaps taps(*fight.session);
    ASSERT_TRUE(taps.AwaitAndTap("ultimate:0"));
    ASSERT_TRUE(battle->isSlowTimeNow);
    // Shows that the tap below can reach its button, so the kept charge means a refused ultimate
    // and not a missed tap.
    ASSERT_TRUE(taps.Ready("ultimate:1")) << "the other charged button still takes taps";
    taps.Tap("ultimate:1");
    EXPECT_TRUE(Button(1)->IsCharged());
    EXPECT_EQ(BattleLevelController::ability_usedCount, 1);
    Run(2.5);
    ASSERT_FALSE(battle->isSlowTimeNow);
    EXPECT_TRUE(Button(1)->IsCharged());
    // The charge kept from the ignored tap is spent here, with no new wait for charging.
    ASSERT_TRUE(taps.AwaitAndTap("ultimate:1"));
    EXPECT_EQ(BattleLevelController::ability_usedCount, 2);
}

}  // namespace

namespace {

TEST_F(Ultimate, TheEndRunsOnceWhenBothLastUnitsFallWithinItsWait) {
    Open({Never({1, 4, 1})}, {Never({2, 4, 2})});
    BattleCharacterController* player = battle->playerArmy[0].Get();
    BattleCharacterController* enemy = battle->enemyArmy[0].Get();
    // The unit the method is called on takes the blow; the argument is the attacker.
    player->Damage(enemy, 1e6f, false);  // the enemy wins ...
    Run(0.5);
    enemy->Damage(player, 1e6f, false);  // ... and falls to a blow already under way
    Run(3.0);
    // A second run of the end would count two battles, and judging again after the enemy's fall
    // could count a win.
    EXPECT_EQ(SLS::Data().ValuesData.allBattleCount.Value(), 1);
    EXPECT_EQ(SLS::Data().ValuesData.battleWinCount.Value(), 0) << "the result of the first check stands";
}

}  // namespace
