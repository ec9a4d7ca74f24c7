#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

class BattleCharacterController;

// The shot of a ranged weapon: flies to where its target stood and vanishes. It only shows the
// shot; the blow was dealt by the attack clip.
class Bullet : public engine::Component {
public:
    float moveTime = 0.0f;
    engine::Prefab endParticleSystem;  // the impact, when set
    engine::Ref<engine::Transform> target;

    void Setup(BattleCharacterController* target);
};
