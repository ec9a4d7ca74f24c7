#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball of `radius` round `center`; the largest axis of the object's scale scales it.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale, bool onBody) const override;
    std::size_t ShapeKey() const override;
};

}  // namespace engine
