/*
 * Runs one endless routine that turns the unit, steers its agent and keeps isCanAttack up to date.
 * The routine reads target and offset afresh on each pass, so SetTarget can change them mid-walk.
 * A pause leaves it idling, while StopMove ends it.
 */
#include "battle/Movable.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void Movable::Awake() { agent = gameObject()->GetComponent<engine::NavMeshAgent>(); }

void Movable::Setup(float moveSpeed) {
    if (agent) agent->speed = moveSpeed;
}

void Movable::SetTarget(engine::Transform* newTarget, float newOffset) {
    target = newTarget;
    offset = newOffset;
}

void Movable::StartMove() {
    // Ends an earlier walk first, so that a repeated call never leaves two routines steering one
    // agent.
    StopRoutine(walk_);
    walk_ = StartRoutine(Walk());
}

void Movable::StopMove() {
    StopAllRoutines();
    // The turn is a tween, not a routine, so StopAllRoutines does not end it.
    turn_.Kill();
    if (agent && agent->isOnNavMesh()) {
        agent->SetIsStopped(true);
        agent->SetEnabled(false);
    }
}

void Movable::PauseOn() {
    if (agent && agent->isOnNavMesh()) agent->SetIsStopped(true);
    isPaused = true;
}

void Movable::PauseOff() {
    if (agent && agent->isOnNavMesh()) agent->SetIsStopped(false);
    isPaused = false;
}

engine::Routine Movable::Walk() {
    while (true) {
        engine::Transform* aim = target.Get();
        // isCanAttack keeps its last value while idling. The wait is essential: without it this
        // branch would spin forever inside one frame.
        if (!aim || offset == 0.0f || isPaused) {
            co_await engine::NextFrame();
            continue;
        }
        const glm::vec3 aimAt = aim->position();
        // one turn at a time: a newer turn overrides an older one anyway
        turn_.Kill();
        turn_ = engine::DOLookAt(transform(), aimAt, kTurnTime);
        if (glm::distance(transform()->position(), aimAt) <= offset) {
            if (agent && agent->isOnNavMesh()) agent->SetIsStopped(true);
            isCanAttack = true;
            co_await engine::NextFrame();
        } else {
            if (agent && agent->isOnNavMesh()) agent->SetIsStopped(false);
            isCanAttack = false;
            if (agent) agent->SetDestination(aimAt);
            // On the way the path is renewed every 0.1 s; within reach the distance is checked
            // every frame.
            co_await engine::WaitForSeconds(kRepathTime);
        }
    }
}
