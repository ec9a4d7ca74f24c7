#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

namespace engine {

class Collider;
class Joint;

// The engine's physics module on Bullet: holds the enabled colliders, bodies and joints, steps
// them at the engine's fixed step (after the components' FixedUpdate), writes dynamic bodies back
// to their transforms and reports contacts that began or ended. Everything is kept in the order
// it was enabled, so the same run gives the same result.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The running engine's world, added on first use.
    static PhysicsWorld& Get();
    // The same, or nullptr when the engine has none yet.
    static PhysicsWorld* Find();

    void FixedStep(float dt) override;

    // components
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Add(Joint* joint);
    void Remove(Joint* joint);
    // a body's kinematic or gravity switch changed
    void Reconfigure(Rigidbody* body);

    // body state (for Rigidbody)
    glm::vec3 Velocity(const Rigidbody& body) const;
    void SetVelocity(Rigidbody& body, const glm::vec3& value);
    glm::vec3 AngularVelocity(const Rigidbody& body) const;
    void SetAngularVelocity(Rigidbody& body, const glm::vec3& value);
    void AddForce(Rigidbody& body, const glm::vec3& force, ForceMode mode);
    void AddTorque(Rigidbody& body, const glm::vec3& torque, ForceMode mode);
    bool IsSleeping(const Rigidbody& body) const;
    void WakeUp(Rigidbody& body);
    bool IsActive(const Joint& joint) const;

    // queries
    void SyncTransforms();
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers);
    std::optional<RaycastHit> RaycastOne(Collider& collider, const Ray& ray, float maxDistance);
    Bounds ColliderBounds(Collider& collider);

    // settings
    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
