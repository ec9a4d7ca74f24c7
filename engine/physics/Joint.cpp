/*
 * Adds the joint to the physics world on enable and removes it on disable if a world still exists.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Joint::OnEnable() { PhysicsWorld::Get().Add(this); }

void Joint::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(this);
}

bool Joint::IsActive() const { return entry_ && PhysicsWorld::Get().IsActive(*this); }

}  // namespace engine
