/*
 * Checks how many particles a system holds, and whether it counts as playing, as simulated time
 * goes by. A test gets its system from Make or builds one inside a BuildScope, sets the public
 * fields, and moves the clock with Seconds or Frames from the fixture. Counts are also read
 * straight after Play, since a burst at time zero is out before a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public testsupport::EngineTest {
protected:
    // Bursts are emptied and the lifetime is fixed at one second, so a test's counts come from
    // what it sets itself.
    ParticleSystem* Make(const std::string& name = "fx", engine::Transform* parent = nullptr) {
        auto* system = engine::GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        system->bursts.clear();
        system->startLifetime = 1.0f;
        return system;
    }
};

TEST_F(ParticleSystemTest, BurstGoesOffOnPlayAndDiesWithItsLifetime) {
    ParticleSystem* fx = Make();
    fx->bursts = {{0.0f, 12}};
    EXPECT_FALSE(fx->isPlaying());
    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 12);
    Seconds(0.5);
    EXPECT_EQ(fx->particleCount(), 12);
    EXPECT_TRUE(fx->isPlaying());  // a finished cycle plays on while its particles live
    // 0.5 + 0.6 = 1.1 seconds, just past the one-second lifetime, so frame steps that don't add up
    // exactly can't leave a particle alive.
    Seconds(0.6);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleSystemTest, RateAndLaterBurstsAcrossLoopingCycles) {
    ParticleSystem* fx = Make();
    fx->looping = true;
    fx->duration = 1.0f;
    // Ten seconds outlast the two that run, so nothing dies and the count is everything emitted so
    // far.
    fx->startLifetime = 10.0f;
    fx->rateOverTime = 30.0f;
    fx->bursts = {{0.5f, 5}};
    fx->Play();
    Seconds(2.0);
    // 30 a second for two seconds, and the half-time burst of each cycle
    EXPECT_NEAR(fx->particleCount(), 60 + 2 * 5, 1);
    EXPECT_TRUE(fx->isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmittingButLetsParticlesLiveUnlessCleared) {
    ParticleSystem* fx = Make();
    fx->looping = true;
    fx->rateOverTime = 60.0f;
    fx->Play();
    Seconds(0.5);
    // About 30 by now, 60 a second for half a second, and none is old enough to have died.
    const int flying = fx->particleCount();
    ASSERT_GT(flying, 20);
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->isEmitting());
    Frames(1);
    EXPECT_LE(fx->particleCount(), flying);
    EXPECT_GT(fx->particleCount(), 0);
    EXPECT_TRUE(fx->IsAlive());
    // The second argument drops the living particles at once, with no frame needed in between.
    fx->Stop(true, true);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleSystemTest, GravitySpeedAndTheCapShapeTheFlight) {
    ParticleSystem* fx = Make();
    fx->maxParticles = 5;
    fx->bursts = {{0.0f, 50}};
    // With no angle and no radius the launch has no spread, so the first velocity can be compared
    // exactly.
    fx->shapeAngle = 0.0f;
    fx->shapeRadius = 0.0f;
    fx->startSpeed = 2.0f;
    fx->gravityModifier = 1.0f;
    fx->transform()->SetPosition({0, 1, 0});
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 5);
    const ParticleSystem::Particle& p = fx->particles().front();
    EXPECT_EQ(p.velocity, glm::vec3(0, 2, 0));
    Seconds(0.5);
    // up at 2 per second against 9.81 of gravity: falling again by now
    EXPECT_LT(fx->particles().front().velocity.y, 0.0f);
    // Without gravity it would be at 1 + 2 * 0.5 = 2; being lower shows that the pull reaches the
    // position too.
    EXPECT_LT(fx->particles().front().position.y, 1.0f + 2.0f * 0.5f);
    // shrinking and fading with age
    EXPECT_LT(fx->SizeOf(fx->particles().front()), fx->startSize);
    EXPECT_LT(fx->ColorOf(fx->particles().front()).a, 1.0f);
}

TEST_F(ParticleSystemTest, PlayReachesChildSystemsAndPlayOnAwakeStartsByItself) {
    ParticleSystem* parent = Make("burst");
    ParticleSystem* child = Make("sparks", parent->transform());
    child->bursts = {{0.0f, 3}};
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 3);
    // Play(false) leaves children alone. The child still plays from the call before, so it is
    // stopped and cleared before the call that is checked.
    parent->Play(false);
    child->Stop(false, true);
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());

    engine::GameObject* go = nullptr;
    {
        // The fields are set while the scope is open and nobody calls Play, so whatever runs
        // afterwards was started by playOnAwake.
        engine::BuildScope scope;
        go = engine::GameObject::Create("ambient");
        auto* fx = go->AddComponent<ParticleSystem>();
        fx->bursts.clear();
        fx->playOnAwake = true;
        fx->looping = true;
        fx->rateOverTime = 10.0f;
    }
    Seconds(1.0);
    EXPECT_TRUE(go->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_NEAR(go->GetComponent<ParticleSystem>()->particleCount(), 10, 1);
}

}  // namespace
