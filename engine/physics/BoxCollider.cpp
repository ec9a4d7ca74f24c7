/*
 * Makes a Bullet box from half extents, so size 2 at scale 3 gives 3 on that axis.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletConvert.h"

namespace engine {

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale, bool) const {
    return std::make_unique<btBoxShape>(physics_detail::ToBt(glm::abs(size) * scale * 0.5f));
}

std::size_t BoxCollider::ShapeKey() const { return HashShapeValues({1.0f, size.x, size.y, size.z}); }

}  // namespace engine
