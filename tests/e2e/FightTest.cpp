/*
 * Plays battles between small armies through FightHarness and checks how they run and how they
 * end. Each test boots the harness with a seed, spawns both sides, starts them and steps frame by
 * frame, in that order, then reads the harness's list of blows and the state of its units. The
 * tests cover a whole fight with its corpses and survivors, the repeat of a fight from one seed,
 * and a dead unit that must lose no more hit points.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/BodyRagdollController.h"
#include "battle/Movable.h"
#include "battle/RagdollController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/FightHarness.h"

namespace {

using testsupport::FightHarness;

// shark/saw/cow, octopus (ranged)/gpu/zebra, toaster/shears/cola against zebra/nike/eggplant,
// eagle (ranged)/cola/shark, hotdog/dino/burger
const std::vector<std::array<int, 3>> kPlayer = {{1, 4, 10}, {3, 6, 2}, {5, 9, 8}};
const std::vector<std::array<int, 3>> kEnemy = {{2, 14, 11}, {15, 8, 1}, {13, 16, 19}};

// The result of a run, held apart from the harness, which is gone once RunFight returns, so that
// two runs can be compared afterwards.
struct FightRun {
    std::vector<std::string> blows;
    int playerLeft = 0, enemyLeft = 0;
};

// The first 20 s of a fight, or all of it when it ends sooner.
FightRun RunFight(std::uint32_t seed, bool checkEveryFrame) {
    FightHarness fight;
    EXPECT_TRUE(fight.Boot(seed, ::testing::TempDir() + "bb-fight"));
    fight.Spawn(kPlayer, kEnemy);
    fight.StartAll();
    bool finite = true;
    for (int i = 0; i < 60 * 20 && !fight.Over(); ++i) {
        fight.Step();
        // Once false it stays false, so a bad position gives one failure at the end and not one
        // for every later frame.
        if (checkEveryFrame) finite = finite && fight.AllPositionsFinite();
    }
    EXPECT_TRUE(finite) << "a unit's position became NaN";
    // Guards the comparison of two runs: two empty lists of blows would be equal and prove
    // nothing.
    EXPECT_GT(fight.blows.size(), 10u);
    return {fight.blows, FightHarness::Living(fight.player), FightHarness::Living(fight.enemy)};
}

TEST(Fight, ThreeAgainstThreeWalkStrikeDieAndTheSurvivorsStop) {
    FightHarness fight;
    ASSERT_TRUE(fight.Boot(7, ::testing::TempDir() + "bb-fight"));
    fight.Spawn(kPlayer, kEnemy);
    // A copy taken before the start, since the transform moves on with every step.
    const glm::vec3 start = fight.player[0]->transform()->position();
    fight.StartAll();
    for (int i = 0; i < 120; ++i) fight.Step();
    EXPECT_GT(glm::distance(fight.player[0]->transform()->position(), start), 1.0f) << "the units walk";
    ASSERT_TRUE(fight.FightToTheEnd(120.0));
    EXPECT_FALSE(fight.blows.empty());
    EXPECT_TRUE(fight.AllPositionsFinite());

    // The side with nobody living has lost. If both armies fell, the players count as losers, the
    // enemies as winners, and the check that somebody is left standing fails.
    const FightHarness::Army& losers = FightHarness::Living(fight.player) == 0 ? fight.player : fight.enemy;
    const FightHarness::Army& winners = FightHarness::Living(fight.player) == 0 ? fight.enemy : fight.player;
    for (const auto& dead : losers) {
        ASSERT_TRUE(dead->isDeath);
        // The last blow may take more than was left, so hp can end below zero.
        EXPECT_LE(dead->damagable->hp, 0.0f);
        // a ragdoll: the animation has let go of the body, whose limbs fall as bodies of their own
        const auto* body = dead->ragdollController->bodyRagdollController.Get();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->animator->enabled());
        ASSERT_GE(body->rigidbodies.size(), 3u) << "a trunk and two hands at least";
        for (const auto& limb : body->rigidbodies) {
            EXPECT_FALSE(limb->isKinematic());
            EXPECT_TRUE(limb->useGravity());
            EXPECT_GT(limb->transform()->position().y, -1.0f) << "the floor holds the corpse";
        }
    }
    // Positions of the living in the order of the winners' army. The loop at the end skips the
    // dead in the same way, so its counter k meets the same units again.
    std::vector<glm::vec3> standing;
    for (const auto& survivor : winners)
        if (!survivor->isDeath) {
            EXPECT_FALSE(survivor->movable->agent->isActiveAndEnabled()) << "a survivor keeps walking";
            for (const auto& limb : survivor->ragdollController->bodyRagdollController->rigidbodies)
                EXPECT_TRUE(limb->isKinematic()) << "the living are animated, not simulated";
            standing.push_back(survivor->transform()->position());
        }
    ASSERT_FALSE(standing.empty());
    // Two more seconds are played from here: neither the number of blows nor a survivor's place
    // may change in them.
    const std::size_t blowsAtEnd = fight.blows.size();
    for (int i = 0; i < 120; ++i) fight.Step();
    EXPECT_EQ(fight.blows.size(), blowsAtEnd) << "blows after the end";
    std::size_t k = 0;
    for (const auto& survivor : winners)
        if (!survivor->isDeath) {
            EXPECT_LT(glm::distance(survivor->transform()->position(), standing[k++]), 1e-3f);
        }
}

// Blows are compared as text and in order, so the first one that differs fails the test. Only one
// of the runs checks positions each frame, so a check that disturbed the fight would show up too.
TEST(Fight, OneSeedGivesTheSameBlows) {
    const FightRun first = RunFight(11, true);
    const FightRun second = RunFight(11, false);
    EXPECT_EQ(first.blows, second.blows);
    EXPECT_EQ(first.playerLeft, second.playerLeft);
    EXPECT_EQ(first.enemyLeft, second.enemyLeft);
}

TEST(Fight, ADeadTargetTakesNoFurtherBlows) {
    FightHarness fight;
    ASSERT_TRUE(fight.Boot(3, ::testing::TempDir() + "bb-fight"));
    // one strong unit against one weak one: after the kill nothing more lands on the corpse
    fight.Spawn({{17, 16, 17}}, {{8, 8, 8}});
    int deaths = 0;
    fight.enemy[0]->OnDie.Add([&deaths](BattleCharacterController*) { ++deaths; });
    fight.StartAll();
    // The limit of 3600 frames turns a fight that never ends into a failure below and not a hang.
    for (int i = 0; i < 60 * 60 && !fight.Over(); ++i) fight.Step();
    ASSERT_TRUE(fight.Over());
    const float hpAtDeath = fight.enemy[0]->damagable->hp;
    // keep the winner swinging as a unit whose battle never stopped would
    for (int i = 0; i < 60 * 5; ++i) fight.Step();
    // Exact equality is meant: after the death nothing should write hp at all, not even a tiny
    // change.
    EXPECT_EQ(fight.enemy[0]->damagable->hp, hpAtDeath);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
