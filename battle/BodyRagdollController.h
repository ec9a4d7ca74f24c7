#pragma once
#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The ragdoll of one character model: its animator and the bodies of its parts.
class BodyRagdollController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void EnableRagdoll();
    void DisableRagdoll();
    void Init() { DisableRagdoll(); }
    void AddForce(const glm::vec3& force);
    void AddTorque(const glm::vec3& torque);
    void Freeze();
};
