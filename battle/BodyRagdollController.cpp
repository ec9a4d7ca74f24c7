/*
 * Build gathers the parts of the trunk and limbs into three lists, and the other methods switch or
 * push whatever those lists hold, skipping parts destroyed since. It has to run before Init or
 * EnableRagdoll, which on empty lists reach nothing but the animator.
 */
#include "battle/BodyRagdollController.h"

#include "characters/HandSpawnPointHolder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"

void BodyRagdollController::Build() {
    // A filled list means the build is done, so a second call adds no second set of colliders and
    // joints.
    if (!rigidbodies.empty()) return;
    // the trunk keeps the collider the model came with
    auto* trunk = gameObject()->GetOrAddComponent<engine::Rigidbody>();
    trunk->mass = 2.0f;
    // Has to be the first entry, because AddLimb ties each joint to rigidbodies.front().
    rigidbodies.emplace_back(trunk);
    for (engine::Collider* collider : gameObject()->GetComponents<engine::Collider>()) colliders.emplace_back(collider);
    if (const auto* hands = gameObject()->GetComponent<HandSpawnPointHolder>())
        for (const auto& point : {hands->leftHandPoint, hands->rightHandPoint})
            if (point)
                for (engine::Transform* hand : point->children()) AddLimb(hand, 0.16f);
    for (const char* foot : {"LeftFoot", "RightFoot"})
        if (engine::Transform* limb = transform()->Find(foot)) AddLimb(limb, 0.13f);
}

void BodyRagdollController::AddLimb(engine::Transform* limb, float radius) {
    engine::GameObject* go = limb->gameObject();
    auto* body = go->GetOrAddComponent<engine::Rigidbody>();
    body->mass = 0.3f;
    rigidbodies.emplace_back(body);
    auto* collider = go->AddComponent<engine::SphereCollider>();
    collider->radius = radius;
    colliders.emplace_back(collider);
    // made off: switched on at death, it takes the pose the unit fell in
    auto* joint = go->AddComponent<engine::Joint>();
    joint->SetEnabled(false);
    joint->kind = engine::Joint::Kind::Cone;
    joint->connectedBody = rigidbodies.front();
    joint->swingLimit = 50.0f;
    joint->twistLimit = 25.0f;
    joints.emplace_back(joint);
}

void BodyRagdollController::SetBodies(bool kinematic) {
    for (const auto& body : rigidbodies) {
        if (!body) continue;
        body->SetKinematic(kinematic);
        body->SetUseGravity(!kinematic);
    }
}

void BodyRagdollController::EnableRagdoll() {
    // The animator goes first so that it stops driving the pose, and the joints come last, when
    // the bodies can already move.
    if (animator) animator->SetEnabled(false);
    for (const auto& collider : colliders)
        if (collider) collider->SetEnabled(true);
    SetBodies(false);
    for (const auto& joint : joints)
        if (joint) joint->SetEnabled(true);
}

void BodyRagdollController::DisableRagdoll() {
    if (animator) animator->SetEnabled(true);
    for (const auto& joint : joints)
        if (joint) joint->SetEnabled(false);
    SetBodies(true);
    for (const auto& collider : colliders)
        if (collider) collider->SetEnabled(false);
}

void BodyRagdollController::AddForce(const glm::vec3& force, engine::ForceMode mode) {
    // Each body gets the full force, not a share of it: with a trunk and four limbs, a push of 10
    // is applied five times.
    for (const auto& body : rigidbodies)
        if (body) body->AddForce(force, mode);
}

void BodyRagdollController::AddTorque(const glm::vec3& torque, engine::ForceMode mode) {
    for (const auto& body : rigidbodies)
        if (body) body->AddTorque(torque, mode);
}

// Unlike DisableRagdoll this leaves the colliders, joints and animator as they are, so the corpse
// keeps its fallen pose.
void BodyRagdollController::Freeze() { SetBodies(true); }
