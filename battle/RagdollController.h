#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class BodyRagdollController;

// The unit's ragdoll: animated while the unit lives, simulated once it dies.
class RagdollController : public engine::Component {
public:
    engine::Ref<BodyRagdollController> bodyRagdollController;

    // Finds the model's ragdoll and leaves it animated.
    void Init();
    void EnableRagdoll();
    void DisableRagdoll();
    void AddForce(const glm::vec3& force, engine::ForceMode mode);
    void AddTorque(const glm::vec3& torque, engine::ForceMode mode);
    // every body kinematic without gravity (the sinking corpse)
    void Freeze();
};
