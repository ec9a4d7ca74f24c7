#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace model {

// The collision shape of a model part, kept as a plain description (box, sphere or capsule in the
// part's local space) for the physics layer to turn into a body.
class ModelCollider : public engine::Component {
public:
    enum class Shape { Box, Sphere, Capsule };
    Shape shape = Shape::Capsule;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: the sides; sphere: x is the diameter; capsule: x diameter, y length
};

}  // namespace model
