#include "scenes/MythicUpgradeScene.h"

#include <cmath>
#include <string>

#include "characters/MergeCharacterTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/MergeScenePieces.h"
#include "scenes/MythicUpgradeScreen.h"

namespace MythicUpgradeScene {

namespace {

using engine::Color;
using engine::MeshShapes;
using MergeScenePieces::Model;

const Color kPodium = Color::FromHex("#B57BFF");
const Color kPodiumTop = Color::FromHex("#F4E6FF");
const Color kDoor = Color::FromHex("#8C5A3A");
const Color kSparkle = Color::FromHex("#FF7BEA");

constexpr float kPodiumRadius = 1.15f;
constexpr float kPodiumHeight = 0.5f;
// the podium waits inside the floor and rises until its top stands above it
constexpr float kRestY = -0.75f;
constexpr float kRisenY = 0.3f;
constexpr float kDoorWidth = 1.3f;
// the ring the fed characters circle on, round the podium character
constexpr float kFlyRadius = 2.3f;
constexpr float kFlyHeight = 1.4f;
constexpr int kFlyPoints = 8;

engine::ParticleSystem* Particles(const std::string& name, engine::Transform* parent, const glm::vec3& localPosition, const Color& color,
                                  float speed, float size, float lifetime, float angle) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->startColor = color;
    particles->startSpeed = speed;
    particles->startSize = size;
    particles->startLifetime = lifetime;
    particles->shapeAngle = angle;
    return particles;
}

engine::ParticleSystem* Burst(const std::string& name, engine::Transform* parent, const glm::vec3& localPosition, const Color& color, int count) {
    engine::ParticleSystem* particles = Particles(name, parent, localPosition, color, 3.0f, 0.14f, 0.7f, 180.0f);
    particles->bursts = {engine::ParticleSystem::Burst{0.0f, count}};
    return particles;
}

engine::ParticleSystem* Stream(const std::string& name, engine::Transform* parent, const glm::vec3& localPosition, const Color& color, float rate) {
    engine::ParticleSystem* particles = Particles(name, parent, localPosition, color, 1.2f, 0.1f, 0.9f, 25.0f);
    particles->looping = true;
    particles->rateOverTime = rate;
    particles->shapeRadius = kPodiumRadius * 0.8f;
    return particles;
}

// The podium: a round stage with a pale top the character stands on.
void BuildPodium(MythicalUpgradeController& upgrade, const glm::vec3& at) {
    engine::GameObject* podium = engine::GameObject::Create("MythicPodium");
    podium->transform()->SetPosition({at.x, kRestY, at.z});
    Model("Stage", MeshShapes::Cylinder(kPodiumRadius, kPodiumHeight, 40), kPodium, {0.0f, 0.0f, 0.0f}, podium->transform(), true);
    engine::GameObject* top = Model("Top", MeshShapes::Cylinder(kPodiumRadius - 0.12f, 0.06f, 40), kPodiumTop,
                                    {0.0f, kPodiumHeight * 0.5f + 0.02f, 0.0f}, podium->transform());
    // the height fix sets the character's feet on the top
    top->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    top->AddComponent<engine::BoxCollider>()->size = {kPodiumRadius * 1.6f, 0.06f, kPodiumRadius * 1.6f};
    upgrade.podium = podium->transform();

    engine::GameObject* spawn = engine::GameObject::Create("CharacterSpawnPos", podium->transform());
    spawn->transform()->SetLocalPosition({0.0f, kPodiumHeight * 0.5f + 0.05f, 0.0f});
    upgrade.characterSpawnPos = spawn->transform();
    upgrade.characterPrefab = [](engine::Transform* parent) {
        return CreateMergeCharacter<MythicCharacterController>("MythicCharacter", parent)->gameObject();
    };
    upgrade.podiumVFX = {Stream("PodiumSparkles", podium->transform(), {0.0f, kPodiumHeight * 0.5f, 0.0f}, Color::white, 14.0f)};

    engine::GameObject* risen = engine::GameObject::Create("PodiumMovePos");
    risen->transform()->SetPosition({at.x, kRisenY, at.z});
    upgrade.podiumMovePos = risen->transform();
}

// Two floor doors over the podium's well, hinged at its sides, that swing up and open.
void BuildDoors(MythicalUpgradeController& upgrade, const glm::vec3& at) {
    engine::GameObject* doors = engine::GameObject::Create("MythicDoors");
    doors->transform()->SetPosition({at.x, 0.03f, at.z});
    for (const float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0.0f ? "Left" : "Right";
        engine::GameObject* hinge = engine::GameObject::Create("Door" + name, doors->transform());
        hinge->transform()->SetLocalPosition({side * kDoorWidth, 0.0f, 0.0f});
        Model("Leaf", MeshShapes::RoundedBox({kDoorWidth, 0.06f, kDoorWidth * 2.0f}, 0.03f), kDoor, {-side * kDoorWidth * 0.5f, 0.0f, 0.0f},
              hinge->transform());
        engine::GameObject* open = engine::GameObject::Create("DoorTarget" + name, doors->transform());
        open->transform()->SetLocalPosition(hinge->transform()->localPosition());
        // each leaf swings up over its hinge
        open->transform()->SetLocalEulerAngles({0.0f, 0.0f, -side * 110.0f});
        upgrade.door.emplace_back(hinge->transform());
        upgrade.doorTarget.emplace_back(open->transform());
    }
    upgrade.doorParticles = {Burst("DoorDust", doors->transform(), glm::vec3(0.0f), Color::FromHex("#F3E2C7"), 24)};
}

// The ring of waypoints, the holder the fed characters bob in during the run, and its two heights.
void BuildFlyPath(MythicalUpgradeController& upgrade, const glm::vec3& at) {
    engine::GameObject* ring = engine::GameObject::Create("FlyPath");
    ring->transform()->SetPosition({at.x, kFlyHeight, at.z});
    for (int i = 0; i < kFlyPoints; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kFlyPoints);
        engine::GameObject* point = engine::GameObject::Create("FlyPoint" + std::to_string(i), ring->transform());
        // a gentle wave, so the circle does not read flat
        point->transform()->SetLocalPosition({std::cos(angle) * kFlyRadius, 0.25f * std::sin(angle * 2.0f), std::sin(angle) * kFlyRadius * 0.6f});
        upgrade.flyItemsMovePoint.emplace_back(point->transform());
    }
    // back to the start, so a lap closes
    upgrade.flyItemsMovePoint.push_back(upgrade.flyItemsMovePoint.front());
    upgrade.characterFlyItemsParrent = ring->transform();
    engine::GameObject* up = engine::GameObject::Create("FlyUp", ring->transform());
    up->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    engine::GameObject* down = engine::GameObject::Create("FlyDown", ring->transform());
    down->transform()->SetLocalPosition({0.0f, -0.4f, 0.0f});
    upgrade.characterFlyItemsUpMovePoint = up->transform();
    upgrade.characterFlyItemsDownMovePoint = down->transform();
}

void BuildEffects(MythicalUpgradeController& upgrade, const glm::vec3& at) {
    engine::GameObject* effects = engine::GameObject::Create("MythicEffects");
    effects->transform()->SetPosition({at.x, kRisenY + 0.4f, at.z});
    upgrade.onUpgradeFX = Stream("UpgradeSwirl", effects->transform(), glm::vec3(0.0f), kSparkle, 40.0f);
    upgrade.onUpgradeEndFX = Burst("UpgradeEnd", effects->transform(), {0.0f, 1.0f, 0.0f}, Color::FromHex("#FFE066"), 60);
    upgrade.onUpgradeEnd1FX = Burst("UpgradeEndStars", effects->transform(), {0.0f, 1.6f, 0.0f}, kSparkle, 40);
    upgrade.onTapToItemFX = [](engine::Transform* parent) {
        engine::GameObject* burst = engine::GameObject::Create("FeedBurst", parent);
        engine::ParticleSystem* particles = Burst("Sparks", burst->transform(), glm::vec3(0.0f), Color::white, 20);
        particles->Play();
        return burst;
    };
    upgrade.trailFX = [](engine::Transform* parent) {
        engine::GameObject* trail = engine::GameObject::Create("Trail", parent);
        engine::ParticleSystem* particles = Particles("Dust", trail->transform(), glm::vec3(0.0f), Color::white, 0.2f, 0.12f, 0.6f, 180.0f);
        particles->looping = true;
        particles->rateOverTime = 18.0f;
        particles->Play();
        return trail;
    };
    upgrade.onItemEatShake = {0.15f, 0.6f, 12, 90.0f, true};
    upgrade.onEndShake = {0.4f, 1.2f, 14, 90.0f, true};
}

}  // namespace

MythicalUpgradeController* Build(MergeSceneController& merge, const Places& places) {
    engine::GameObject* root = engine::GameObject::Create("MythicalUpgradeController");
    auto* upgrade = root->AddComponent<MythicalUpgradeController>();
    BuildPodium(*upgrade, places.barrel);
    BuildDoors(*upgrade, places.barrel);
    BuildFlyPath(*upgrade, places.barrel);
    BuildEffects(*upgrade, places.barrel);

    engine::GameObject* shelfZone = engine::GameObject::Create("MythicInvRayCatcher");
    shelfZone->SetLayer(engine::LayerMask::NameToLayer("Strip"));
    shelfZone->transform()->SetPosition(places.shelf + glm::vec3(0.0f, 0.9f, 0.0f));
    auto* zone = shelfZone->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    zone->size = {20.0f, 2.6f, 2.2f};
    upgrade->mythicInvRayCatcher = zone;

    upgrade->barrelBody = places.barrelBody;
    upgrade->barrelRayCatcher = places.barrelRayCatcher;
    upgrade->charactersInventory = merge.charactersInventory;
    upgrade->mythicUpgradeUI = MythicUpgradeScreen::Build().screen;
    if (MythicCharactersInventoryController* mythic = merge.mythicCharactersInventory.Get()) {
        engine::Ref<MythicalUpgradeController> podium(upgrade);
        mythic->onSelect = [podium](MythicCharacterInventoryCell* cell) {
            if (podium) podium->OnAddMythicCharacterButtonClick(cell);
        };
    }
    return upgrade;
}

}  // namespace MythicUpgradeScene
