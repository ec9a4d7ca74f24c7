/*
 * Routes body state to the physics world while entry_ is set, and otherwise to the component's own
 * fields. Enabling hands the body to PhysicsWorld and disabling takes it out again, so callers can
 * read and set velocities in either state.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }

// Find rather than Get: Get would add a world just to remove a body from it.
void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(this);
}

// The flag is stored before Reconfigure, which receives only the body and so must find the new
// value on it.
void Rigidbody::SetKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (entry_) PhysicsWorld::Get().Reconfigure(this);
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity_ == value) return;
    useGravity_ = value;
    if (entry_) PhysicsWorld::Get().Reconfigure(this);
}

glm::vec3 Rigidbody::velocity() const { return entry_ ? PhysicsWorld::Get().Velocity(*this) : velocity_; }

void Rigidbody::SetVelocity(const glm::vec3& value) {
    if (entry_)
        PhysicsWorld::Get().SetVelocity(*this, value);
    else
        velocity_ = value;
}

glm::vec3 Rigidbody::angularVelocity() const {
    return entry_ ? PhysicsWorld::Get().AngularVelocity(*this) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    if (entry_)
        PhysicsWorld::Get().SetAngularVelocity(*this, value);
    else
        angularVelocity_ = value;
}

// Unlike a velocity, a force given without an entry is dropped, not kept for later.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (entry_) PhysicsWorld::Get().AddForce(*this, force, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (entry_) PhysicsWorld::Get().AddTorque(*this, torque, mode);
}

bool Rigidbody::IsSleeping() const { return entry_ && PhysicsWorld::Get().IsSleeping(*this); }

void Rigidbody::WakeUp() {
    if (entry_) PhysicsWorld::Get().WakeUp(*this);
}

}  // namespace engine
