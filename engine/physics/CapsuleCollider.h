#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule round `center` along one local axis: `height` from tip to tip (never less than the
// width), `radius` round the axis.
class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };
    float radius = 0.5f;
    float height = 2.0f;
    Direction direction = Direction::Y;

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale, bool onBody) const override;
    std::size_t ShapeKey() const override;
};

}  // namespace engine
