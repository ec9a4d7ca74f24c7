/*
 * Builds a Bullet capsule along the chosen axis from the scaled radius and tip-to-tip height.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale, bool) const {
    const int axis = static_cast<int>(direction);
    const float along = scale[axis];
    // The other two axes, wrapping round: for Y they are Z and X. The larger scale sets the width.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // At scale 1, radius 0.5 and height 2 leave 1 straight; height 0.8 is clamped to 0, a ball.
    const float r = std::abs(radius) * across;
    // Bullet's height is the straight part between the two half balls
    const float straight = std::max(0.0f, std::abs(height) * along - 2.0f * r);
    switch (direction) {
        case Direction::X: return std::make_unique<btCapsuleShapeX>(r, straight);
        case Direction::Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
        case Direction::Y: break;
    }
    return std::make_unique<btCapsuleShape>(r, straight);
}

std::size_t CapsuleCollider::ShapeKey() const {
    return HashShapeValues({3.0f, radius, height, static_cast<float>(direction)});
}

}  // namespace engine
