/*
 * Bakes a navigation mesh from boxes placed under a surface, then lets agents walk on it while
 * frames are stepped, and checks where they end up. The fixture builds the scene but leaves the
 * bake to the tests, because some of them look at agents or bake errors without a mesh. Positions
 * are compared with tolerances, except in the repeat run, which must match exactly. That run
 * builds its own engine and scene each time, so nothing carries over from one pass to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::NavMeshAgent;

// A 20 x 20 floor whose top is at height 0, with a 4 x 4 crate in the middle.
class Navigation : public testsupport::EngineTest {
protected:
    GameObject* ground = nullptr;
    engine::NavMeshSurface* surface = nullptr;

    void SetUp() override {
        ground = GameObject::Create("Ground");
        surface = ground->AddComponent<engine::NavMeshSurface>();
        // A box one unit high centred at -0.5 has its top at 0, and its sides reach 10 units from
        // the middle. The crate, two units high and centred at 1, stands on it.
        AddBox("Floor", {20.0f, 1.0f, 20.0f}, {0.0f, -0.5f, 0.0f});
        AddBox("Crate", {4.0f, 2.0f, 4.0f}, {0.0f, 1.0f, 0.0f})->AddComponent<engine::NavMeshModifier>();
    }
    GameObject* AddBox(const std::string& name, const glm::vec3& size, const glm::vec3& position) {
        // The box hangs under the object that carries the surface. That object stays at the
        // origin, so local positions here are also world positions.
        auto* box = GameObject::Create(name, ground->transform());
        box->transform()->SetLocalPosition(position);
        box->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Box(size);
        return box;
    }
    // Position and scale are set before the component is added, because the agent looks for the
    // mesh around its place as soon as it is added. When a mesh is already baked, isOnNavMesh()
    // can be asked right after this call.
    NavMeshAgent* AddAgent(const glm::vec3& at, float scale = 1.0f) {
        auto* go = GameObject::Create("Agent");
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(glm::vec3(scale));
        return go->AddComponent<NavMeshAgent>();
    }
    // Ignores height and counts a point exactly on the crate's edge as outside.
    static bool InsideCrate(const glm::vec3& p) { return std::abs(p.x) < 2.0f && std::abs(p.z) < 2.0f; }
};

TEST_F(Navigation, BakeKeepsTheFloorAndCutsOutTheCrateWithTheAgentsRadius) {
    ASSERT_TRUE(surface->BuildNavMesh()) << surface->lastError();
    const engine::NavMesh& mesh = *surface->navMeshData();
    EXPECT_GT(mesh.polygonCount(), 0);
    EXPECT_TRUE(mesh.IsOnMesh({6.0f, 0.0f, 6.0f}));
    EXPECT_FALSE(mesh.IsOnMesh({0.0f, 0.0f, 0.0f}));  // under the crate
    EXPECT_FALSE(mesh.IsOnMesh({0.0f, 2.0f, 0.0f}));  // its top is solid but not walkable
    EXPECT_FALSE(mesh.IsOnMesh({9.9f, 0.0f, 0.0f}));  // closer to the edge than the radius

    glm::vec3 hit;
    // The sample lies under the crate. The cut-out reaches about 2 + 0.5 from the centre, so the
    // found point must be at least 2.3 out along one axis, with 0.2 of slack for the bake's
    // precision.
    ASSERT_TRUE(mesh.SamplePosition({0.0f, 0.0f, 1.5f}, 3.0f, hit));
    EXPECT_GE(std::max(std::abs(hit.x), std::abs(hit.z)), 2.0f + 0.5f - 0.2f);  // off the crate by about a radius
    // This point is 20 units past the floor's edge, far beyond the search reach of 1.
    EXPECT_FALSE(mesh.SamplePosition({0.0f, 0.0f, 30.0f}, 1.0f, hit));
}

TEST_F(Navigation, BakeErrorsAreReportedNotThrown) {
    std::string error;
    EXPECT_EQ(engine::NavMesh::Bake({}, {}, error), nullptr);
    EXPECT_NE(error.find("no geometry"), std::string::npos);

    // The quad is sound geometry, but its last field marks it as not walkable, so the bake has a
    // source and still no ground to stand on.
    engine::NavMeshBuildSource solidOnly{{{0, 0, 0}, {0, 0, 5}, {5, 0, 5}, {5, 0, 0}}, {0, 1, 2, 0, 2, 3}, false};
    EXPECT_EQ(engine::NavMesh::Bake({solidOnly}, {}, error), nullptr);
    EXPECT_NE(error.find("nothing is walkable"), std::string::npos);

    // One vertex, yet the triangle asks for indices 0, 1 and 2. The bake must reject the indices
    // before using them.
    engine::NavMeshBuildSource broken{{{0, 0, 0}}, {0, 1, 2}, true};
    EXPECT_EQ(engine::NavMesh::Bake({broken}, {}, error), nullptr);
    EXPECT_NE(error.find("missing vertex"), std::string::npos);
}

TEST_F(Navigation, AgentWalksAroundTheCrateToItsStoppingDistanceWithoutTurning) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = AddAgent({-6.0f, 0.0f, 0.0f});
    agent->stoppingDistance = 0.5f;
    const glm::quat rotation = agent->transform()->rotation();
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({6.0f, 0.0f, 0.0f}));
    // The straight line from start to goal runs through the crate, so every frame is checked; the
    // end position alone wouldn't show a shortcut.
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        ASSERT_FALSE(InsideCrate(agent->transform()->position())) << "frame " << frame;
    }
    const glm::vec3 end = agent->transform()->position();
    // Height is left out of the distance and checked apart, since the agent may stand slightly off
    // the true floor. The 0.3 is tolerance on top of the stopping distance.
    EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), glm::vec2(6.0f, 0.0f)), 0.5f + 0.3f);
    EXPECT_NEAR(end.y, 0.0f, 0.15f);
    EXPECT_EQ(agent->transform()->rotation(), rotation);
}

TEST_F(Navigation, StoppedAgentHaltsKeepsItsDestinationAndWalksOnWhenReleased) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = AddAgent({-6.0f, 0.0f, -6.0f});
    // Strong acceleration also means quick braking, so the agent is at rest when its held position
    // is read 0.2 seconds after the stop.
    agent->acceleration = 100.0f;
    agent->SetDestination({6.0f, 0.0f, -6.0f});
    Seconds(0.5);
    agent->SetIsStopped(true);
    Seconds(0.2);
    const glm::vec3 held = agent->transform()->position();
    Seconds(1.0);
    EXPECT_LT(glm::distance(agent->transform()->position(), held), 1e-3f);
    // Stopping keeps the path, which is why the release below needs no second SetDestination.
    EXPECT_TRUE(agent->hasPath());

    agent->SetIsStopped(false);
    Seconds(5.0);
    EXPECT_LT(glm::distance(agent->transform()->position(), glm::vec3(6.0f, 0.0f, -6.0f)), 0.4f);
}

TEST_F(Navigation, AgentsWaitOffTheMeshUntilOneIsBakedAndSnapWhenEnabled) {
    NavMeshAgent* agent = AddAgent({5.0f, 1.5f, 5.0f});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({-5.0f, 0.0f, 5.0f}));
    agent->SetIsStopped(true);  // ignored off the mesh
    EXPECT_FALSE(agent->isStopped());

    // The agent was added before there was a mesh. The bake itself must place it, without the
    // agent being switched off and on.
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.15f);  // snapped down onto the floor

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->transform()->SetPosition({0.5f, 0.0f, 0.5f});  // into the crate while switched off
    // Enabling searches for the mesh again from the new position, so the agent is moved out of the
    // crate to the nearest ground.
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(InsideCrate(agent->transform()->position()));

    agent->transform()->SetPosition({0.0f, 0.0f, 40.0f});  // far off any mesh
    // Switching off and on makes the agent look again from its new place; with no mesh near, it
    // stays off.
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(Navigation, DisabledSurfaceTakesItsMeshAway) {
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent* agent = AddAgent({5.0f, 0.0f, 5.0f});
    ASSERT_TRUE(agent->isOnNavMesh());
    surface->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    // The baked mesh is kept while the surface is off, so no second bake is needed and the agent
    // joins it again by itself.
    surface->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(Navigation, ScaledAgentsCloseToTwoUnitsCentreToCentreButNoCloser) {
    ASSERT_TRUE(surface->BuildNavMesh());
    // the largest units: half a unit of radius at one and a half times the size
    NavMeshAgent* standing = AddAgent({6.0f, 0.0f, -6.0f}, 1.5f);
    NavMeshAgent* walker = AddAgent({-6.0f, 0.0f, -6.0f}, 1.5f);
    // The goal is where the other agent stands, so the walker can't reach it. Two radii of 0.5 *
    // 1.5 = 0.75 would touch at 1.5, and the limits of 1.2 and 2.0 leave room on both sides of
    // that.
    walker->SetDestination(standing->transform()->position());
    Seconds(8.0);
    const float apart = glm::distance(walker->transform()->position(), standing->transform()->position());
    EXPECT_LT(apart, 2.0f);
    EXPECT_GT(apart, 1.2f);
}

// Six agents crossing each other's paths; positions of every frame.
std::vector<glm::vec3> CrossingRun() {
    // The engine lives only as long as this call, so each run starts from a new one.
    engine::Engine engine{engine::EngineConfig{true}};
    auto* ground = GameObject::Create("Ground");
    auto* floor = GameObject::Create("Floor", ground->transform());
    floor->transform()->SetLocalPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Box({20.0f, 1.0f, 20.0f});
    auto* surface = ground->AddComponent<engine::NavMeshSurface>();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 6; ++i) {
        auto* go = GameObject::Create("Agent");
        const float side = i < 3 ? -6.0f : 6.0f;
        go->transform()->SetPosition({side, 0.0f, -3.0f + 3.0f * (i % 3)});
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    surface->BuildNavMesh();
    // The z offsets are mirrored: agent 0 goes from (-6, -3) to (6, 3) while agent 3 goes from (6,
    // -3) to (-6, 3). The middle pair meets head on along z = 0, so avoidance has work to do.
    for (int i = 0; i < 6; ++i) agents[i]->SetDestination({i < 3 ? 6.0f : -6.0f, 0.0f, 3.0f - 3.0f * (i % 3)});
    // Holds 300 * 6 = 1800 samples; sample n belongs to agent n % 6 in frame n / 6, counted from
    // 0.
    std::vector<glm::vec3> trace;
    for (int frame = 0; frame < 300; ++frame) {
        engine.Step(1.0 / 60.0);
        for (NavMeshAgent* agent : agents) trace.push_back(agent->transform()->position());
    }
    return trace;
}

TEST(NavigationCrowd, RepeatsExactlyFromTheSameStart) {
    const std::vector<glm::vec3> first = CrossingRun();
    const std::vector<glm::vec3> second = CrossingRun();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared without tolerance, and stopping at the first difference, so the reported sample
        // shows where the runs part.
        ASSERT_EQ(first[i], second[i]) << "sample " << i;
        ASSERT_FALSE(std::isnan(first[i].x) || std::isnan(first[i].z));
    }
    EXPECT_NE(first.front(), first.back());
}

}  // namespace
