/*
 * Runs one Detour crowd on the last mesh in meshes_ and keeps the agents' objects in step with it.
 * When that mesh changes, the crowd is thrown away, a new one is built and the registered agents
 * are placed again. A step first takes in what changed outside (moved objects, parameters,
 * destinations), then advances the crowd, then writes the positions back to the transforms. An
 * agent's crowdIndex_ is its slot in the current crowd only, and -1 when it has none.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include <DetourCrowd.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshDetour.h"

namespace engine {

namespace {
// the largest agent the crowd plans for; larger ones are clamped to it
constexpr float kMaxAgentRadius = 2.0f;
// an object moved by more than this since the agent last put it there was moved on purpose
constexpr float kMovedEpsilon = 1e-3f;
// a destination moved by less than this is not planned again
constexpr float kReplanDistance = 0.05f;

// Distance on the ground plane; a difference in height does not count.
float Distance2D(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

// Shares ownership of the mesh because the crowd works on the raw dtNavMesh inside it. The
// destructor body frees the crowd before the mesh member lets go. When init fails the crowd
// pointer is null, which UseNewestMesh checks before placing anyone.
struct NavigationSystem::Crowd {
    std::shared_ptr<NavMesh> mesh;
    dtCrowd* crowd = nullptr;
    explicit Crowd(std::shared_ptr<NavMesh> m) : mesh(std::move(m)), crowd(dtAllocCrowd()) {
        if (crowd && !crowd->init(kMaxAgents, kMaxAgentRadius, mesh->detour().mesh)) {
            dtFreeCrowd(crowd);
            crowd = nullptr;
        }
        // Agents are added with zeroed parameters, so they use filter 0, which must accept the
        // same polygons as the mesh's own queries.
        if (crowd) *crowd->getEditableFilter(0) = mesh->detour().filter;
    }
    ~Crowd() { dtFreeCrowd(crowd); }
};

NavigationSystem::NavigationSystem() = default;
NavigationSystem::~NavigationSystem() = default;

NavigationSystem& NavigationSystem::Ensure() {
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<NavigationSystem>()) return *system;
    return engine.AddSystem<NavigationSystem>();
}

void NavigationSystem::AddNavMesh(std::shared_ptr<NavMesh> mesh) {
    if (!mesh) return;
    // Adding a known mesh again moves it to the end, making it the newest instead of listing it
    // twice.
    meshes_.erase(std::remove(meshes_.begin(), meshes_.end(), mesh), meshes_.end());
    meshes_.push_back(std::move(mesh));
    UseNewestMesh();
}

void NavigationSystem::RemoveNavMesh(const NavMesh* mesh) {
    const auto before = meshes_.size();
    meshes_.erase(std::remove_if(meshes_.begin(), meshes_.end(), [mesh](const auto& m) { return m.get() == mesh; }),
                  meshes_.end());
    // An unknown mesh changes nothing; removing the newest falls back to the one added before it.
    if (meshes_.size() != before) UseNewestMesh();
}

const NavMesh* NavigationSystem::navMesh() const { return crowd_ ? crowd_->mesh.get() : nullptr; }

void NavigationSystem::UseNewestMesh() {
    // Removing an older mesh ends here, so the agents keep their slots and paths.
    if (crowd_ && !meshes_.empty() && crowd_->mesh == meshes_.back()) return;
    // These indices belong to the crowd about to be freed. They are cleared first, or Place would
    // use them to remove slots from the new crowd.
    for (const Ref<NavMeshAgent>& agent : agents_)
        if (agent) agent->crowdIndex_ = -1;
    crowd_.reset();
    if (meshes_.empty()) return;
    crowd_ = std::make_unique<Crowd>(meshes_.back());
    if (!crowd_->crowd) {
        crowd_.reset();
        return;
    }
    // The object stands baseOffset above the mesh, so that is taken off to get the point to search
    // from.
    for (const Ref<NavMeshAgent>& agent : agents_)
        if (agent) Place(*agent.Get(), agent->transform()->position() - glm::vec3(0.0f, agent->baseOffset, 0.0f));
}

void NavigationSystem::Register(NavMeshAgent& agent) {
    agents_.emplace_back(&agent);
    if (crowd_) Place(agent, agent.transform()->position() - glm::vec3(0.0f, agent.baseOffset, 0.0f));
}

void NavigationSystem::Unregister(NavMeshAgent& agent) {
    // Gives the slot back before the agent leaves the list; handles of destroyed agents are swept
    // out on the way.
    Unplace(agent);
    agents_.erase(std::remove_if(agents_.begin(), agents_.end(), [&agent](const Ref<NavMeshAgent>& a) {
                      return !a || a.Get() == &agent;
                  }),
                  agents_.end());
}

bool NavigationSystem::Place(NavMeshAgent& agent, const glm::vec3& position) {
    // The old slot is freed first, so an agent never holds two. If a later check fails, it is left
    // outside the crowd with index -1.
    Unplace(agent);
    if (!crowd_) return false;
    glm::vec3 onMesh;
    // The reach grows with the agent: radius 0.5 at scale 1 searches 2.5 units.
    if (!crowd_->mesh->SamplePosition(position, kPlacementDistance + agent.ScaledRadius(), onMesh)) return false;
    dtCrowdAgentParams params{};
    params.radius = std::min(agent.ScaledRadius(), kMaxAgentRadius);
    params.height = agent.height * std::abs(agent.transform()->lossyScale().y);
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    // Both ranges follow the clamped radius: 0.5 gives 6 and 15 units. SyncParameters repeats
    // these factors, so change them together.
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const float pos[3] = {onMesh.x, onMesh.y, onMesh.z};
    const int index = crowd_->crowd->addAgent(pos, &params);
    // addAgent gives -1 when all kMaxAgents slots are taken.
    if (index < 0) return false;
    agent.crowdIndex_ = index;
    agent.crowdMoving_ = false;
    // Stores the clamped, scaled values just as SyncParameters computes them, so its next
    // comparison finds no change.
    agent.paramsKey_[0] = agent.speed;
    agent.paramsKey_[1] = agent.acceleration;
    agent.paramsKey_[2] = params.radius;
    agent.paramsKey_[3] = params.height;
    agent.writtenPosition_ = onMesh + glm::vec3(0.0f, agent.baseOffset, 0.0f);
    agent.transform()->SetPosition(agent.writtenPosition_);
    return true;
}

void NavigationSystem::Unplace(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && crowd_) crowd_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.crowdMoving_ = false;
}

void NavigationSystem::SyncParameters(NavMeshAgent& agent) {
    const float radius = std::min(agent.ScaledRadius(), kMaxAgentRadius);
    const float height = agent.height * std::abs(agent.transform()->lossyScale().y);
    const float key[4] = {agent.speed, agent.acceleration, radius, height};
    // Exact comparison is enough, since unchanged fields and scale give the same floats again.
    if (std::equal(key, key + 4, agent.paramsKey_)) return;
    std::copy(key, key + 4, agent.paramsKey_);
    // Starts from the agent's current parameters, so the update flags and separation weight set in
    // Place survive.
    dtCrowdAgentParams params = crowd_->crowd->getAgent(agent.crowdIndex_)->params;
    params.maxSpeed = agent.speed;
    params.maxAcceleration = agent.acceleration;
    params.radius = radius;
    params.height = height;
    params.collisionQueryRange = radius * 12.0f;
    params.pathOptimizationRange = radius * 30.0f;
    crowd_->crowd->updateAgentParameters(agent.crowdIndex_, &params);
}

void NavigationSystem::UpdateMoveRequest(NavMeshAgent& agent) {
    const dtCrowdAgent* state = crowd_->crowd->getAgent(agent.crowdIndex_);
    const glm::vec3 at(state->npos[0], state->npos[1], state->npos[2]);
    // With a stopping distance of 1.5, an agent 2.0 away walks and one 1.4 away is held. This is
    // tested every step, so an agent pushed out of range sets off again.
    const bool walk = agent.hasDestination_ && !agent.stopped_ &&
                      Distance2D(at, agent.destination_) > agent.ScaledStoppingDistance();
    if (walk) {
        // requestedTarget_ holds the destination as asked for, not its mesh point, so an unchanged
        // destination compares as zero distance and keeps its path.
        if (agent.crowdMoving_ && glm::distance(agent.requestedTarget_, agent.destination_) < kReplanDistance) return;
        glm::vec3 target;
        const dtPolyRef ref =
            crowd_->mesh->detour().Nearest(agent.destination_, glm::vec3(kPlacementDistance), target);
        if (!ref) return;
        const float pos[3] = {target.x, target.y, target.z};
        // A refused request leaves crowdMoving_ false, so it is tried again next step.
        agent.crowdMoving_ = crowd_->crowd->requestMoveTarget(agent.crowdIndex_, ref, pos);
        agent.requestedTarget_ = agent.destination_;
    } else if (agent.crowdMoving_ || state->targetState != DT_CROWDAGENT_TARGET_VELOCITY) {
        // A zero velocity holds the agent while it stays in the crowd. The state test also catches
        // newly placed agents that never had a request; once held, nothing more is sent.
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        crowd_->crowd->requestMoveVelocity(agent.crowdIndex_, zero);
        agent.crowdMoving_ = false;
    }
}

void NavigationSystem::Step(float dt) {
    agents_.erase(std::remove_if(agents_.begin(), agents_.end(), [](const Ref<NavMeshAgent>& a) { return !a; }),
                  agents_.end());
    if (!crowd_) return;
    // copies of the handles: placing an agent never changes the list, but be plain about it
    const std::vector<Ref<NavMeshAgent>> agents = agents_;
    for (const Ref<NavMeshAgent>& ref : agents) {
        NavMeshAgent* agent = ref.Get();
        if (!agent || agent->crowdIndex_ < 0) continue;
        // someone moved the object: the agent follows it there
        if (glm::distance(agent->transform()->position(), agent->writtenPosition_) > kMovedEpsilon &&
            !Place(*agent, agent->transform()->position() - glm::vec3(0.0f, agent->baseOffset, 0.0f)))
            continue;
        // The agent has a valid slot here: its object had not moved, or Place has just given it a
        // new one.
        SyncParameters(*agent);
        // A new placement cleared crowdMoving_, so the path is requested again from the new spot.
        UpdateMoveRequest(*agent);
    }
    // With no time passing the crowd stands still, but moved objects are still placed and
    // positions written.
    if (dt > 0.0f) crowd_->crowd->update(dt, nullptr);
    for (const Ref<NavMeshAgent>& ref : agents) {
        NavMeshAgent* agent = ref.Get();
        // An agent that could not be placed again is skipped, so its object stays where it was
        // moved to.
        if (!agent || agent->crowdIndex_ < 0) continue;
        const float* p = crowd_->crowd->getAgent(agent->crowdIndex_)->npos;
        // Remembering the written position lets the next step tell an outside move from its own.
        agent->writtenPosition_ = glm::vec3(p[0], p[1] + agent->baseOffset, p[2]);
        agent->transform()->SetPosition(agent->writtenPosition_);
    }
}

void NavigationSystem::AfterRoutines() { Step(Time::deltaTime()); }

glm::vec3 NavigationSystem::Velocity(const NavMeshAgent& agent) const {
    if (!crowd_ || agent.crowdIndex_ < 0) return glm::vec3(0.0f);
    const float* v = crowd_->crowd->getAgent(agent.crowdIndex_)->vel;
    return {v[0], v[1], v[2]};
}

}  // namespace engine
