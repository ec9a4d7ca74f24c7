/*
 * Forwards queries and settings to the current engine's PhysicsWorld, which PhysicsWorld::Get adds
 * if the engine has none yet. It holds no state of its own; ScreenRay goes to the camera instead
 * and touches no world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    // The world returns hits sorted by distance, so the first is the nearest. All hits are
    // gathered even though one is kept.
    std::vector<RaycastHit> hits = PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    return PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask, triggers);
}

Ray Physics::ScreenRay(const Camera& camera, const glm::vec2& screenPoint) { return camera.ScreenPointToRay(screenPoint); }

glm::vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const glm::vec3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layerA, layerB);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace engine
