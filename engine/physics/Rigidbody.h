#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

namespace physics_detail {
struct BodyEntry;
}

// How AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,           // mass × acceleration, spread over the next fixed step
    Acceleration,    // the same, without the mass
    Impulse,         // a change of momentum, at once
    VelocityChange,  // a change of velocity, at once
};

// Makes its object move as one body with the colliders on it and on its children (down to the
// next body). Dynamic bodies fall and collide, and the world writes their pose to the transform
// after each fixed step; kinematic bodies follow their transform and push dynamic ones.
// Moving the transform of a dynamic body teleports it.
class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;          // slows the velocity each second
    float angularDrag = 0.05f;  // slows the turning

    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);
    glm::vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& value);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // resting bodies sleep until something touches them
    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    physics_detail::BodyEntry* entry_ = nullptr;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    // kept while the body is out of the world
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
};

}  // namespace engine
