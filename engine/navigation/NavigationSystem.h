#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class NavMesh;
class NavMeshAgent;

// Moves the enabled agents on the newest navigation mesh with one crowd, stepped on the main thread
// once a frame after the routines, in the order the agents were enabled, so a seeded run repeats exactly.
class NavigationSystem : public System {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    // the running engine's, made on first use
    static NavigationSystem& Ensure();

    // The newest mesh added is the one agents walk on; agents are placed on it again.
    void AddNavMesh(std::shared_ptr<NavMesh> mesh);
    void RemoveNavMesh(const NavMesh* mesh);
    const NavMesh* navMesh() const;

    // Advances every agent by `dt` seconds.
    void Step(float dt);
    void AfterRoutines() override;

    int agentCount() const { return static_cast<int>(agents_.size()); }
    // the crowd's room
    static constexpr int kMaxAgents = 128;
    // how far from the mesh an agent, or a destination, may be and still be put on it
    static constexpr float kPlacementDistance = 2.0f;

private:
    friend class NavMeshAgent;
    struct Crowd;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    // Puts the agent on the mesh point nearest `position`; false when none is near.
    bool Place(NavMeshAgent& agent, const glm::vec3& position);
    void Unplace(NavMeshAgent& agent);
    void UseNewestMesh();
    void SyncParameters(NavMeshAgent& agent);
    void UpdateMoveRequest(NavMeshAgent& agent);
    glm::vec3 Velocity(const NavMeshAgent& agent) const;

    std::unique_ptr<Crowd> crowd_;
    std::vector<std::shared_ptr<NavMesh>> meshes_;
    std::vector<Ref<NavMeshAgent>> agents_;  // enabled agents, in the order they were enabled
};

}  // namespace engine
