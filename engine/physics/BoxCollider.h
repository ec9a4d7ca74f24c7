#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` round `center`.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale, bool onBody) const override;
    std::size_t ShapeKey() const override;
};

}  // namespace engine
