/*
 * Collects the transforms of the ground markers once they appear among the children, then tweens
 * the holder vertically on request so that the lowest of them meets the floor. Both Fix overloads
 * do nothing until that search has ended. They differ in where the floor height comes from and
 * share MoveToGround for the shift.
 */
#include "characters/AnimationHeightFix.h"

#include <limits>

#include "characters/AnimationHeightFixHelper.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void AnimationHeightFix::Start() { StartRoutine(FindPoints()); }

engine::Routine AnimationHeightFix::FindPoints() {
    calculatedPoint.clear();
    while (!gameObject()->GetComponentInChildren<AnimationHeightFixHelper>()) co_await engine::NextFrame();
    for (AnimationHeightFixHelper* marker : gameObject()->GetComponentsInChildren<AnimationHeightFixHelper>())
        calculatedPoint.emplace_back(marker->transform());
    isFind = true;
}

engine::Ray AnimationHeightFix::DownRay() const {
    return {transform()->position() + glm::vec3(0.0f, 2.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f)};
}

void AnimationHeightFix::Fix() {
    if (!isFind) return;
    const auto hit = engine::Physics::Raycast(DownRay(), engine::Physics::Infinity, groundLayer, engine::QueryTriggers::Collide);
    MoveToGround(hit ? hit->point.y : 0.0f, 0.1f);
}

void AnimationHeightFix::Fix(engine::Collider& collider, float moveTime) {
    if (!isFind) return;
    const auto hit = collider.Raycast(DownRay());
    MoveToGround(hit ? hit->point.y : 0.0f, moveTime);
}

void AnimationHeightFix::MoveToGround(float ground, float moveTime) {
    float lowest = std::numeric_limits<float>::max();
    for (const auto& point : calculatedPoint)
        if (point) lowest = std::min(lowest, point->position().y);
    // The untouched start value means that no marker could be read, so the holder stays where it
    // is.
    if (lowest == std::numeric_limits<float>::max()) return;
    // A lowest point at 1.5 over ground at 0.25 lowers the holder by 1.25; a point below the
    // ground gives a negative difference and raises it.
    engine::DOMove(transform(), transform()->position() - glm::vec3(0.0f, lowest - ground, 0.0f), moveTime);
}
