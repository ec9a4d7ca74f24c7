#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

// The ragdoll of one character model: a body for the trunk and one for each hand and foot, the
// limbs hung from the trunk by joints. Animated and kinematic while the unit lives; let go, with
// gravity, when it dies.
class BodyRagdollController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;  // the trunk's first
    std::vector<engine::Ref<engine::Collider>> colliders;
    std::vector<engine::Ref<engine::Joint>> joints;

    // Makes the bodies, colliders and joints on the model it sits on (its trunk) once.
    void Build();
    void Init() { DisableRagdoll(); }
    // the animator off, the bodies dynamic with gravity, the colliders and joints on
    void EnableRagdoll();
    // the reverse: animated, kinematic without gravity, colliders off
    void DisableRagdoll();
    void AddForce(const glm::vec3& force, engine::ForceMode mode);
    void AddTorque(const glm::vec3& torque, engine::ForceMode mode);
    // every body kinematic without gravity (the sinking corpse)
    void Freeze();

private:
    void AddLimb(engine::Transform* limb, float radius);
    void SetBodies(bool kinematic);
};
