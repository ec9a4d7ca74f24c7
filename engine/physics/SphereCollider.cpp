/*
 * Builds a Bullet sphere whose radius is |radius| times the largest scale component: 0.5 under
 * scale (1, 2, 3) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale, bool) const {
    return std::make_unique<btSphereShape>(std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

std::size_t SphereCollider::ShapeKey() const { return HashShapeValues({2.0f, radius}); }

}  // namespace engine
