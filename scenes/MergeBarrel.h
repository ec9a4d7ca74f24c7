#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

// The barrel of the merge scene, as an editor would have made it.
namespace MergeBarrel {

struct Parts {
    engine::Transform* body = nullptr;
    engine::Collider* rayCatcher = nullptr;  // drops released over it reach the barrel
    engine::Transform* mouth = nullptr;      // where tapped models jump to
};

Parts Build(const glm::vec3& at);

}  // namespace MergeBarrel
