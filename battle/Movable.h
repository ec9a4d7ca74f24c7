#pragma once
#include "battle/IPauseObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

// Walks its unit over the navigation mesh to the current target until it is within the fight
// distance, turning it to face the target as it goes.
class Movable : public engine::Component, public IPauseObject {
public:
    static constexpr float kTurnTime = 0.5f;
    static constexpr float kRepathTime = 0.1f;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Transform> target;
    float offset = 0.0f;  // walking stops this near the target
    bool isPaused = false;
    bool isCanAttack = false;  // the target is within the offset

    void Setup(float moveSpeed);
    void SetTarget(engine::Transform* target, float offset);
    void StartMove();
    // Stops walking and takes the agent off the mesh.
    void StopMove();
    void PauseOn() override;
    void PauseOff() override;

protected:
    void Awake() override;

private:
    engine::Routine Walk();
    engine::RoutineHandle walk_;
    engine::Tween turn_;
};
