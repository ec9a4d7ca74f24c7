/*
 * Translates the string names carried by animation events into engine events that other battle
 * code can subscribe to, holding no state of its own.
 */
#pragma once
#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// On the body's animator: passes the attack clips' events on to the unit.
class AnimsCatcher : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::Event<> OnBulletSpawnEvent;
    engine::Event<> OnAttackEvent;
    engine::Event<> OnDamageEnemyEvent;

    void OnBulletSpawn() { OnBulletSpawnEvent(); }
    void OnAttack() { OnAttackEvent(); }
    void OnDamageEnemy() { OnDamageEnemyEvent(); }

    // Names must match exactly, case included; one that matches none of the three is dropped
    // silently.
    void OnAnimationEvent(const std::string& eventName) override {
        if (eventName == "OnAttack")
            OnAttack();
        else if (eventName == "OnBulletSpawn")
            OnBulletSpawn();
        else if (eventName == "OnDamageEnemy")
            OnDamageEnemy();
    }
};
