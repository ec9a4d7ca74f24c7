#include "characters/AnimationHeightFix.h"

#include <cmath>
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

void AnimationHeightFix::Fix() {
    if (!isFind) return;
    MoveToGround(0.0f, 0.1f);
}

void AnimationHeightFix::Fix(const model::ModelCollider& collider, float moveTime) {
    if (!isFind) return;
    // a ray straight down from 2 units above the holder: it meets the collider's top when the
    // holder stands over it
    const glm::vec3 from = transform()->position() + glm::vec3(0.0f, 2.0f, 0.0f);
    const glm::vec3 local = collider.transform()->InverseTransformPoint(from) - collider.center;
    const glm::vec3 half = collider.size * 0.5f;
    const float halfDepth = collider.shape == model::ModelCollider::Shape::Box ? half.z : half.x;
    float ground = 0.0f;
    if (std::abs(local.x) <= half.x && std::abs(local.z) <= halfDepth && local.y >= -half.y)
        ground = collider.transform()->TransformPoint(collider.center + glm::vec3(0.0f, half.y, 0.0f)).y;
    MoveToGround(ground, moveTime);
}

void AnimationHeightFix::MoveToGround(float ground, float moveTime) {
    float lowest = std::numeric_limits<float>::max();
    for (const auto& point : calculatedPoint)
        if (point) lowest = std::min(lowest, point->position().y);
    if (lowest == std::numeric_limits<float>::max()) return;
    engine::DOMove(transform(), transform()->position() - glm::vec3(0.0f, lowest - ground, 0.0f), moveTime);
}
