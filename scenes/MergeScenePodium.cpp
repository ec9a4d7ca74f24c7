/*
 * Builds the hatch and the podium in their resting state, doors shut and podium hidden, and gives
 * PodiumStage the transforms, target poses, particles and times it needs to move them. Nothing
 * plays during the build: both particle systems wait to be started. Doors and their targets are
 * two lists matched by index, and the podium's parts hang under one transform so they rise
 * together.
 */
#include "scenes/MergeScenePodium.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/MergeScenePieces.h"

namespace MergeScenePodium {

namespace {

using engine::Color;
using engine::MeshShapes;

constexpr float kHatch = 2.6f;          // the hatch's side
// With the gold ring the podium is 1.13 in radius and has to pass through a hatch of half-width
// 1.3.
constexpr float kPodiumRadius = 1.05f;
constexpr float kPodiumHeight = 0.5f;
constexpr float kRaisedTop = 1.3f;      // the raised podium's top over the floor
constexpr float kDoorOpenAngle = 105.0f;

engine::ParticleSystem* Glow(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("PodiumGlow", parent);
    go->transform()->SetLocalPosition({0.0f, kPodiumHeight * 0.5f, 0.0f});
    auto* glow = go->AddComponent<engine::ParticleSystem>();
    glow->startColor = Color(1.0f, 1.0f, 1.0f, 0.8f);
    glow->startSpeed = 0.8f;
    glow->startSize = 0.12f;
    glow->startLifetime = 1.2f;
    // Negative gravity makes the sparks drift upward. At 30 a second, each living 1.2 s, about 36
    // are in the air at once.
    glow->gravityModifier = -0.2f;
    glow->shapeAngle = 10.0f;
    glow->rateOverTime = 30.0f;
    glow->looping = true;
    glow->playOnAwake = false;
    return glow;
}

}  // namespace

PodiumStage* Build(const glm::vec3& at) {
    engine::GameObject* root = engine::GameObject::Create("PodiumStage");
    root->transform()->SetPosition(at);
    auto* stage = root->AddComponent<PodiumStage>();

    // two doors hinged on the hatch's left and right edges, meeting in the middle
    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject* hinge = engine::GameObject::Create(side < 0 ? "DoorLeft" : "DoorRight", root->transform());
        hinge->transform()->SetLocalPosition({side * kHatch * 0.5f, 0.02f, 0.0f});
        // The board is shifted half its width from the hinge towards the middle, so turning the
        // hinge swings it by its outer edge. For the left door the hinge is at -1.3 and the
        // board's centre 0.65 to the right, covering -1.3 to 0.
        MergeScenePieces::Model("Board", MeshShapes::RoundedBox({kHatch * 0.5f, 0.06f, kHatch}, 0.03f), Color::FromHex("#8C96A8"),
                                {-side * kHatch * 0.25f, 0.0f, 0.0f}, hinge->transform());
        // An empty marker holding the open pose, a child of the root and not of the hinge, so it
        // stays still while the door turns. The left door opens to +105 degrees and the right to
        // -105, both upward and a little past vertical.
        engine::GameObject* open = engine::GameObject::Create("Open", root->transform());
        open->transform()->SetLocalPosition(hinge->transform()->localPosition());
        open->transform()->SetLocalEulerAngles({0.0f, 0.0f, -side * kDoorOpenAngle});
        stage->door.emplace_back(hinge->transform());
        stage->doorTarget.emplace_back(open->transform());
    }
    MergeScenePieces::Model("HatchRim", MeshShapes::RoundedBox({kHatch + 0.3f, 0.04f, kHatch + 0.3f}, 0.02f), Color::FromHex("#5E6678"),
                            {0.0f, 0.005f, 0.0f}, root->transform());

    // the podium waits under the floor
    engine::GameObject* podium = engine::GameObject::Create("Podium", root->transform());
    // Puts the podium's top at -0.8, below the underside of the scene's floor at -0.6, so it stays
    // out of sight.
    podium->transform()->SetLocalPosition({0.0f, -kPodiumHeight - 0.8f, 0.0f});
    MergeScenePieces::Model("Column", MeshShapes::Cylinder(kPodiumRadius, kPodiumHeight, 40), Color::FromHex("#F2F4FA"),
                            {0.0f, kPodiumHeight * 0.5f, 0.0f}, podium->transform(), true);
    MergeScenePieces::Model("Ring", MeshShapes::Cylinder(kPodiumRadius + 0.08f, 0.1f, 40), Color::FromHex("#FFC94D"),
                            {0.0f, kPodiumHeight - 0.05f, 0.0f}, podium->transform());
    // what the presented character stands on (its grounding looks for the ground layer)
    engine::GameObject* top = engine::GameObject::Create("PodiumTop", podium->transform());
    top->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    top->transform()->SetLocalPosition({0.0f, kPodiumHeight - 0.02f, 0.0f});
    auto* standOn = top->AddComponent<engine::BoxCollider>();
    standOn->isTrigger = true;
    // A square of side 1.47 has a half diagonal of about 1.04, so its corners stay within the
    // round top of radius 1.05.
    standOn->size = {kPodiumRadius * 1.4f, 0.04f, kPodiumRadius * 1.4f};
    stage->podium = podium->transform();
    // The podium's origin is at its foot, so its height is taken off: 1.3 - 0.5 lifts the foot to
    // 0.8 and the top to 1.3. That matches the height BuildPreview gives the character, so change
    // both together. Unlike the local start position above, this one includes `at`.
    stage->podiumTargetMove = at + glm::vec3(0.0f, kRaisedTop - kPodiumHeight, 0.0f);
    stage->podiumParticles.emplace_back(Glow(podium->transform()));

    engine::GameObject* dust = engine::GameObject::Create("DoorDust", root->transform());
    auto* puff = dust->AddComponent<engine::ParticleSystem>();
    puff->startColor = Color(0.9f, 0.9f, 0.95f, 0.7f);
    puff->startSpeed = 1.5f;
    puff->startSize = 0.18f;
    puff->startLifetime = 0.6f;
    puff->shapeAngle = 60.0f;
    puff->bursts = {engine::ParticleSystem::Burst{0.0f, 24}};
    puff->playOnAwake = false;
    stage->doorParticles.emplace_back(puff);

    stage->doorMoveTime = 0.4f;
    stage->podiumMoveTime = 0.8f;
    stage->upDownMoveOffset = {0.0f, 0.08f, 0.0f};
    stage->upDownMoveTime = 1.2f;
    return stage;
}

}  // namespace MergeScenePodium
