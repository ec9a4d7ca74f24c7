#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class NavigationSystem;

// Walks its object over the navigation mesh, among the other agents of the crowd. It moves the
// object's position only: turning the object is left to its owner. Radius, height and stopping
// distance are in the object's own units and grow with its scale.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;         // units per second
    float acceleration = 8.0f;  // units per second squared
    float radius = 0.5f;
    float height = 2.0f;
    float stoppingDistance = 0.0f;  // no nearer than this to the destination
    float baseOffset = 0.0f;        // height of the object above the mesh

    // Walks to the point of the mesh nearest the destination; false when the agent is not on the mesh
    // or no point of the mesh is near it.
    bool SetDestination(const glm::vec3& point);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return hasDestination_; }
    void ResetPath();
    // Halts the agent where it is, keeping its destination, and releases it again.
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);
    // Placed on the mesh: enabled, and a mesh exists near where it stands.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Moves the agent (and its object) to the mesh point nearest `position`; false when there is none.
    bool Warp(const glm::vec3& position);
    glm::vec3 velocity() const;
    // Radius and stopping distance after the object's scale.
    float ScaledRadius() const;
    float ScaledStoppingDistance() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    glm::vec3 destination_{0.0f};
    bool hasDestination_ = false;
    bool stopped_ = false;
    // crowd state, kept by the navigation system
    int crowdIndex_ = -1;
    bool crowdMoving_ = false;       // the crowd walks it to its destination (else it holds still)
    glm::vec3 requestedTarget_{0.0f};
    glm::vec3 writtenPosition_{0.0f};  // where the agent last put its object
    float paramsKey_[4] = {0, 0, 0, 0};  // speed, acceleration, radius, height last given to the crowd
};

}  // namespace engine
