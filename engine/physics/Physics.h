#pragma once
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera;
class Collider;
class Rigidbody;
class Transform;

// Whether a query meets trigger colliders.
enum class QueryTriggers { Collide, Ignore };

// Where a ray met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the body the collider moves with, if any
    Ref<Transform> transform;  // the collider's object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Queries and settings of the running engine's physics world. Queries see the colliders where
// their objects are now, also between fixed steps.
struct Physics {
    // a ray of unlimited length
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray within maxDistance, on the mask's layers.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = LayerMask::Everything,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = LayerMask::Everything,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // The ray from the camera through a screen point (pixels, origin bottom left).
    static Ray ScreenRay(const Camera& camera, const glm::vec2& screenPoint);

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);
    // Bodies on these two layers pass through each other (their contacts are not reported either).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Brings every collider and kinematic body to its object's pose now (queries do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
