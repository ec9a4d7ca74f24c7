#include "scenes/MergeScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/DataHolder.h"
#include "arena/ArenaSelectUIController.h"
#include "characters/CharacterGenerator.h"
#include "characters/MergeCharacterGeneratorRule.h"
#include "characters/MergeCharacterTemplate.h"
#include "merge/MergeSceneController.h"
#include "scenes/ArenaPanelUI.h"
#include "scenes/LeagueBadge.h"
#include "scenes/MergeBarrel.h"
#include "scenes/MergeScenePieces.h"
#include "scenes/MergeScenePodium.h"
#include "scenes/MergeSceneUI.h"
#include "scenes/MergeShelves.h"
#include "scenes/MergeTabs.h"
#include "scenes/MythicUpgradeScene.h"
#include "scenes/TutorialScenes.h"

namespace {

using engine::Color;
using engine::MeshShapes;
using MergeScenePieces::Model;

// where things stand: the camera looks down on the barrel, the shelves in front of it and the tabs
const glm::vec3 kCameraPosition{0.0f, 8.5f, -6.5f};
const glm::vec3 kCameraLooksAt{0.0f, 0.0f, 3.0f};
const glm::vec3 kBarrel{0.0f, 0.0f, 4.5f};
const glm::vec3 kShelf{0.0f, 0.5f, -1.0f};
// hidden things go below the bottom of the view (labels in the world show through the floor)
const glm::vec3 kShelfHidden{0.0f, -1.5f, -5.5f};
const glm::vec3 kTabs{0.0f, 0.2f, -2.4f};
const glm::vec3 kTabsHidden{0.0f, -1.5f, -6.0f};

// the physics layers of the scene's colliders
void NameLayers() {
    engine::LayerMask::SetLayerName(8, "Cell");
    engine::LayerMask::SetLayerName(9, "Ground");
    engine::LayerMask::SetLayerName(10, "Strip");
}

// the shelves' tuning, read for a portrait phone: three cells across, a quick but soft follow
std::shared_ptr<InventorySettings> ShelfSettings() {
    auto settings = std::make_shared<InventorySettings>();
    settings->distanceBetweenCells = 1.7f;
    settings->moveDeadZone = 0.05f;
    settings->moveOffset = {0.0f, 0.0f, 0.0f};
    settings->inventoryMoveSmooth = 0.018f;
    settings->inventoryHideTime = 0.3f;
    settings->cellMask = engine::LayerMask::GetMask({"Cell"});
    return settings;
}

void BuildEnvironment() {
    engine::Transform* root = engine::GameObject::Create("Environment")->transform();
    // a pale, slightly tinted floor with a soft back wall
    Model("Floor", MeshShapes::RoundedBox({9.0f, 0.6f, 14.0f}, 0.25f), Color(0.8f, 0.93f, 0.82f), {0.0f, -0.3f, 2.0f}, root);
    Model("Backdrop", MeshShapes::RoundedBox({9.0f, 2.4f, 0.6f}, 0.25f), Color(0.96f, 0.84f, 0.76f), {0.0f, 0.9f, 9.0f}, root);
    // soft toy-like props at the edges, each with its shadow
    Model("Crate", MeshShapes::RoundedBox({1.0f, 1.0f, 1.0f}, 0.18f), Color(0.98f, 0.72f, 0.36f), {-2.6f, 0.5f, 7.0f}, root, true);
    Model("Ball", MeshShapes::Sphere(0.5f), Color(0.45f, 0.7f, 1.0f), {2.6f, 0.5f, 6.8f}, root, true);
    auto* sun = engine::GameObject::Create("Directional Light", root);
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();
}

// The creation presentation on the stage at the barrel's place: the character grows over the
// barrel's mouth, then the podium lifts it.
CharacterPreviewController* BuildPreview(const glm::vec3& barrel, PodiumStage* stage) {
    engine::GameObject* root = engine::GameObject::Create("CharacterPreview");
    auto* preview = root->AddComponent<CharacterPreviewController>();
    engine::GameObject* stand = engine::GameObject::Create("MergeCharacterPos", root->transform());
    stand->transform()->SetPosition(barrel + glm::vec3(0.0f, 1.3f, 0.0f));
    stand->transform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    preview->mergeCharacterPos = stand->transform();
    engine::GameObject* stagePos = engine::GameObject::Create("BarrelMovePos", root->transform());
    stagePos->transform()->SetPosition(barrel);
    preview->barrelMovePos = stagePos->transform();
    preview->mergeCharacterPrefab = [](engine::Transform* parent) { return CreateMergeCharacter<MergeCharacter>("Character", parent)->gameObject(); };
    preview->stage = stage;
    preview->barrelMoveTime = 0.6f;
    preview->scaleTime = 0.6f;
    preview->tornadoShowTime = 2.0f;
    preview->characterRotateSpeed = 40.0f;
    // a burst of the rarity's colour round the podium's foot once the character stands on it
    const RarityData& rarities = DataHolder::Instance()->rarityData;
    for (int i = 0; i < RarityData::RarityCount; ++i) {
        const auto rarity = static_cast<RarityData::RarityEnum>(i);
        engine::GameObject* go = engine::GameObject::Create("Spawned" + RarityName(rarity), stage->podium->transform());
        go->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
        auto* burst = go->AddComponent<engine::ParticleSystem>();
        burst->startColor = rarities.GetRarity(rarity).color;
        burst->startSpeed = 2.0f + 0.4f * static_cast<float>(i);
        burst->startSize = 0.12f;
        burst->startLifetime = 0.9f;
        burst->gravityModifier = 0.3f;
        burst->shapeAngle = 40.0f;
        burst->bursts = {engine::ParticleSystem::Burst{0.0f, 20 + 8 * i}};
        burst->playOnAwake = false;
        preview->onSpawnedParticles[rarity].emplace_back(burst);
    }
    return preview;
}
}  // namespace

void BuildMergeScene(engine::Scene&) {
    NameLayers();
    // the level's view of the main camera
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->transform()->SetPosition(kCameraPosition);
        camera->transform()->LookAt(kCameraLooksAt);
    }
    BuildEnvironment();
    MergeSceneUI::Parts screen = MergeSceneUI::Build();
    MergeBarrel::Parts barrel = MergeBarrel::Build(kBarrel, std::move(screen.pictureSlots), std::move(screen.picture));

    // the merge rule and the creator that drives it
    engine::GameObject* generator = engine::GameObject::Create("CharacterGenerator");
    generator->AddComponent<MergeCharacterGeneratorRule>();
    generator->AddComponent<CharacterGenerator>();

    const auto settings = ShelfSettings();
    const MergeShelves::Places shelf{kShelf, kShelfHidden, barrel.mouth};
    auto* controller = engine::GameObject::Create("MergeSceneController")->AddComponent<MergeSceneController>();
    controller->itemsInventory = MergeShelves::BuildItemsShelf(settings, shelf);
    controller->charactersInventory = MergeShelves::BuildCharactersShelf(settings, shelf);
    controller->mythicCharactersInventory = MergeShelves::BuildMythicShelf(settings, shelf);
    controller->changeInventory = BuildShelfSwitch(kTabs, kTabsHidden);
    controller->selectedObject = barrel.holder;
    controller->inventoryChangeTime = 0.5f;
    PodiumStage* stage = MergeScenePodium::Build(kBarrel);
    controller->characterPreview = BuildPreview(kBarrel, stage);
    LeagueScreenConteroller* leagueBadge = BuildLeagueBadge();
    MythicUpgradeScene::Build(*controller, {kShelf, stage, barrel.holder, leagueBadge});
    screen.controller->arenaSelectUIController = BuildArenaPanel();
    AddMergeTutorial(*controller);
}
