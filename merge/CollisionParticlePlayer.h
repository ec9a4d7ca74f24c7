#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

// Turns the physics contacts of its object's colliders into events carrying the other object's
// transform, only for objects of a tag when one is given.
class CollisionParticlePlayer : public engine::Component {
public:
    std::string targetObjectTag;  // empty: every object
    engine::Event<engine::Transform*> OnCollisionEnterEvent;
    engine::Event<engine::Transform*> OnTriggerEnterEvent;
    engine::Event<engine::Transform*> OnCollisionExitEvent;
    engine::Event<engine::Transform*> OnTriggerExitEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Relay(const engine::Contact& contact, bool began);
    bool ValidateCollision(const engine::Contact& contact) const;
    struct Subscription {
        engine::Ref<engine::Collider> collider;
        engine::Event<const engine::Contact&>::Token enter = 0, exit = 0;
    };
    std::vector<Subscription> subscriptions_;
};
