/*
 * Holds what the agent wants (a destination, being stopped) and ties its enabled lifetime to the
 * navigation system, which does the walking. Setting a destination only records it; the system's
 * next step reads the fields and asks the crowd for a path. A crowdIndex_ of zero or more means
 * the agent has a place in the crowd, and the calls that need the mesh test it first.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

namespace {
// Never creates the system, unlike Ensure, so a disable with no engine current simply gets null.
NavigationSystem* RunningNavigation() { return Engine::HasCurrent() ? Engine::Current().GetSystem<NavigationSystem>() : nullptr; }
}  // namespace

void NavMeshAgent::Awake() { NavigationSystem::Ensure(); }

void NavMeshAgent::OnEnable() { NavigationSystem::Ensure().Register(*this); }

void NavMeshAgent::OnDisable() {
    if (NavigationSystem* navigation = RunningNavigation()) navigation->Unregister(*this);
    // Unregister resets this too; the line counts when there is no system left to do it.
    crowdIndex_ = -1;
}

float NavMeshAgent::ScaledRadius() const {
    const glm::vec3 scale = glm::abs(transform()->lossyScale());
    // The wider horizontal axis counts: radius 0.5 at scale (1, 3, 2) gives 1.0.
    return radius * std::max(scale.x, scale.z);
}

float NavMeshAgent::ScaledStoppingDistance() const {
    const glm::vec3 scale = glm::abs(transform()->lossyScale());
    return stoppingDistance * std::max(scale.x, scale.z);
}

bool NavMeshAgent::SetDestination(const glm::vec3& point) {
    NavigationSystem* navigation = RunningNavigation();
    if (!isOnNavMesh() || !navigation || !navigation->navMesh()) return false;
    glm::vec3 onMesh;
    // Only a test of reach: the raw point is stored, and the system looks up its mesh point again
    // when it plans.
    if (!navigation->navMesh()->SamplePosition(point, NavigationSystem::kPlacementDistance, onMesh)) return false;
    destination_ = point;
    hasDestination_ = true;
    return true;
}

void NavMeshAgent::ResetPath() { hasDestination_ = false; }

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (isOnNavMesh()) stopped_ = stopped;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavigationSystem* navigation = RunningNavigation();
    if (!navigation || !isActiveAndEnabled()) return false;
    // Dropped before placing, so the old destination is gone even when Place fails.
    hasDestination_ = false;
    return navigation->Place(*this, position);
}

glm::vec3 NavMeshAgent::velocity() const {
    const NavigationSystem* navigation = RunningNavigation();
    return navigation ? navigation->Velocity(*this) : glm::vec3(0.0f);
}

}  // namespace engine
