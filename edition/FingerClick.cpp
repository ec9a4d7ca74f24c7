/*
 * Moves a finger back and forth between two poses, changing place and scale together. Start sets
 * the first pose and fixes both speeds; Update steps toward the current target and turns round on
 * arrival. Changing the poses later leaves the speeds as they were.
 */
#include "edition/FingerClick.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace HongbaoStarter {

namespace {

glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDelta) {
    const glm::vec2 left = target - current;
    const float distance = glm::length(left);
    // Landing on the target when the step reaches it prevents overshoot and a division by zero.
    return distance <= maxDelta || distance == 0.0f ? target : current + left / distance * maxDelta;
}

void Place(engine::Transform* finger, glm::vec2 point, glm::vec2 scale) {
    finger->SetLocalPosition({point.x, point.y, 0.0f});
    finger->SetLocalScale({scale.x, scale.y, 0.0f});
}

}  // namespace

void FingerClick::Start() {
    if (fingerPoint) Place(fingerPoint.Get(), point0, scale0);
    dirClick = false;
    // Points 100 apart at 0.5 seconds per leg give 200 units per second.
    deltaDist = glm::distance(point0, point1) / clickSpeed;
    deltaScale = glm::distance(scale0, scale1) / clickSpeed;
}

void FingerClick::Update() {
    if (!fingerPoint) return;
    const float dt = engine::Time::unscaledDeltaTime();
    const glm::vec2 targetPoint = dirClick ? point0 : point1;
    const glm::vec2 targetScale = dirClick ? scale0 : scale1;
    const glm::vec3 position = fingerPoint->localPosition();
    const glm::vec3 scale = fingerPoint->localScale();
    const glm::vec2 point = MoveTowards({position.x, position.y}, targetPoint, deltaDist * dt);
    Place(fingerPoint.Get(), point, MoveTowards({scale.x, scale.y}, targetScale, deltaScale * dt));
    // Position alone decides arrival; the scale is then set to its target too.
    if (glm::distance(point, targetPoint) < 0.00001f) {
        Place(fingerPoint.Get(), targetPoint, targetScale);
        dirClick = !dirClick;
    }
}

}  // namespace HongbaoStarter
