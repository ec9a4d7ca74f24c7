/*
 * Keeps the collider in the physics world while it is enabled and passes its queries on. A null
 * entry_ means there is nothing to ask, so they return no hit or empty bounds.
 */
#include "engine/physics/Collider.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(this);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!entry_) return std::nullopt;
    return PhysicsWorld::Get().RaycastOne(*this, ray, maxDistance);
}

Bounds Collider::bounds() {
    if (!entry_) return {};
    return PhysicsWorld::Get().ColliderBounds(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the collider's own object, so the nearest active body wins; inactive ones are
    // passed over.
    for (Transform* t = transform(); t; t = t->parent())
        for (Rigidbody* body : t->gameObject()->GetComponents<Rigidbody>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

std::size_t HashShapeValues(std::initializer_list<float> values) {
    std::size_t seed = values.size();
    // Mixing in the shifted seed makes the order of the values count, not just their set.
    for (float v : values) seed ^= std::hash<float>{}(v) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    return seed;
}

}  // namespace engine
