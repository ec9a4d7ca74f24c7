/*
 * Assembles a complete battle level from code: the table from league to environment, the camera
 * rig, the pools, the spawn points, the screens and the battle controller. BuildBattleLevel runs
 * the steps in order, because the controller is wired last from the spawner, camera and screens
 * that the earlier steps return. The kinds passed in can replace the controller and screens, or
 * leave out the choice stage and the enemy generator. Effects and characters are handed over as
 * factories, so their objects appear only when someone calls them.
 */
#include "scenes/BattleScene.h"

#include <string>

#include "battle/BattleCameraController.h"
#include "battle/BattleLevelController.h"
#include "battle/BattleSceneUIController.h"
#include "battle/CharacterChoiceUIController.h"
#include "battle/StartCharactersSpawner.h"
#include "characters/AnimationController.h"
#include "characters/BattleCharacterGeneratorRule.h"
#include "characters/EnemyBattleArmyGenerator.h"
#include "characters/MergeCharacter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/AutoDestroy.h"
#include "foundation/DataHolder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "foundation/CameraShaker.h"
#include "foundation/PoolGenerator.h"
#include "progression/LocationController.h"
#include "scenes/BattleSceneUI.h"
#include "scenes/BattleUnitPrefab.h"
#include "scenes/TutorialScenes.h"

namespace {

using League = LeagueValuesData::LeagueEnum;
using Key = LevelsController::LevelKeyData;

// Gives each listed league the key of its arena: three leagues share one, and the fifth also takes
// Mega1, so Silver2 leads to BattleEnvironment_2. A league added to the enum needs an entry here
// as well, since this function sets no fallback.
void AddLocation() {
    auto* location = engine::GameObject::Create("LocationController")->AddComponent<LocationController>();
    // five leagues' worth of ladder per environment
    for (League league : {League::Bronze1, League::Bronze2, League::Bronze3}) location->locationData[league] = Key::BattleEnvironment_1;
    for (League league : {League::Silver1, League::Silver2, League::Silver3}) location->locationData[league] = Key::BattleEnvironment_2;
    for (League league : {League::Gold1, League::Gold2, League::Gold3}) location->locationData[league] = Key::BattleEnvironment_3;
    for (League league : {League::Platinum1, League::Platinum2, League::Platinum3})
        location->locationData[league] = Key::BattleEnvironment_4;
    for (League league : {League::Diamond1, League::Diamond2, League::Diamond3, League::Mega1})
        location->locationData[league] = Key::BattleEnvironment_5;
}

// The controller sits on the rig and the camera on a child, so the rig can move and turn while the
// camera keeps its local offset. Callers get the controller and have to look for the camera among
// the rig's children.
BattleCameraController* AddCameraRig() {
    auto* rig = engine::GameObject::Create("BattleCameraRig");
    rig->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    auto* cameraObject = engine::GameObject::Create("BattleCamera", rig->transform());
    cameraObject->transform()->SetLocalPosition({0.0f, 11.0f, -13.0f});
    // Must follow the position, because the direction is worked out from where the camera stands.
    // From 11 up and 14.5 back it looks down at about 37 degrees, from behind the players' side.
    cameraObject->transform()->LookAt({0.0f, 0.0f, 1.5f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 52.0f;
    camera->depth = 1.0f;
    cameraObject->AddComponent<CameraShaker>();

    // the ultimate's dark fog, a plane just in front of the camera
    auto* fog = engine::GameObject::Create("FogPlane", cameraObject->transform());
    // One unit ahead, a 52 degree view is 2 * tan(26°), about 0.98 units across, so the 4 by 4
    // plane covers the picture with room for wide screens and some widening of the view.
    fog->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    // The box is thin along its own y axis; this turn points that axis along the view, so the
    // broad side faces the camera.
    fog->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    fog->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Box({4.0f, 0.001f, 4.0f});
    auto* fogRenderer = fog->AddComponent<engine::MeshRenderer>();
    // Alpha 0 keeps the fog invisible at the start. The controller receives the renderer below and
    // can reach the material through it.
    auto fogMaterial = engine::Material::Create(engine::Color(0.0f, 0.0f, 0.0f, 0.0f), engine::Material::Shading::Unlit);
    // One step before the transparent queue: the fog is drawn over the opaque scene but under the
    // ordinary transparent effects.
    fogMaterial->renderQueue = engine::RenderQueue::Transparent - 1;
    fogMaterial->doubleSided = true;
    fogRenderer->SetSharedMaterial(fogMaterial);
    fogRenderer->castShadows = false;

    auto* controller = rig->AddComponent<BattleCameraController>();
    controller->fogPlane = fogRenderer;
    controller->movingToTarget.ToBackDuration = {0.8f, 0.8f};
    controller->rotationToTarget.ToBackDuration = {0.4f, 0.4f};
    controller->backMoveAndMove.ToBackDuration = {0.6f, 0.5f};
    controller->fovChangeTime = 0.4f;
    controller->cameraCritZoom = 14.0f;
    controller->startRunOffset = {0.0f, 0.0f, 3.0f};
    return controller;
}

// The damage texts are the one pool registered here; its size comes with the template from the
// screens' code.
void AddPools() {
    auto* pools = engine::GameObject::Create("PoolManager");
    pools->AddComponent<PoolManager>();
    pools->AddComponent<PoolGenerator>()->pools.push_back({"DamageText", DamageTextTemplate(), kDamageTextPoolSize});
}

// A point of the ground looking along the given direction.
engine::Transform* Point(const std::string& name, engine::Transform* parent, const glm::vec3& at, float yaw) {
    // Position and angles are set in world space, so the parent only groups the points. Yaw 0
    // looks along +z, towards the enemy side, and 180 looks back.
    auto* point = engine::GameObject::Create(name, parent);
    point->transform()->SetPosition(at);
    point->transform()->SetEulerAngles({0.0f, yaw, 0.0f});
    return point->transform();
}

// Players start on the near side facing the far side, enemies the other way round; three close
// and three ranged points a side, the ranged ones behind.
StartCharactersSpawner* AddSpawner() {
    auto* go = engine::GameObject::Create("StartCharactersSpawner");
    auto* spawner = go->AddComponent<StartCharactersSpawner>();
    spawner->characterPrefab = BuildBattleUnit;
    // Index 0 is the centre column, then left and right. Both sides use the same x for an index,
    // so PlayerClose1 and EnemyClose1 face each other at x = -2.4, 9 units apart; the ranged rows
    // are 15 apart.
    const float xs[3] = {0.0f, -2.4f, 2.4f};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        spawner->playerCloseSpawnPoint.emplace_back(Point("PlayerClose" + n, go->transform(), {xs[i], 0.0f, -4.5f}, 0.0f));
        spawner->playerRangeSpawnPoint.emplace_back(Point("PlayerRange" + n, go->transform(), {xs[i], 0.0f, -7.5f}, 0.0f));
        spawner->enemyCloseSpawnPoint.emplace_back(Point("EnemyClose" + n, go->transform(), {xs[i], 0.0f, 4.5f}, 180.0f));
        spawner->enemyRangeSpawnPoint.emplace_back(Point("EnemyRange" + n, go->transform(), {xs[i], 0.0f, 7.5f}, 180.0f));
    }
    return spawner;
}

// A burst of soft particles that clears itself away.
engine::Prefab Burst(const engine::Color& color, int count, float speed, float size, float angle) {
    // The values are captured by copy, since the factory is called long after Burst has returned.
    // Each call makes a fresh object.
    return [=](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("Burst", parent);
        auto* particles = go->AddComponent<engine::ParticleSystem>();
        particles->startColor = color;
        particles->bursts = {{0.0f, count}};
        particles->startSpeed = speed;
        particles->startSize = size;
        particles->startLifetime = 0.7f;
        particles->shapeAngle = angle;
        particles->gravityModifier = 0.3f;
        particles->playOnAwake = true;
        // Must outlast the particles: they all start at time 0 and live 0.7 seconds, so nothing is
        // cut off at 1.5.
        go->AddComponent<AutoDestroy>()->sec = 1.5f;
        return go;
    };
}

// The stands of the army choice in front of the camera's choice pose, the VS sign between them.
void AddChoiceStage(CharacterChoiceUIController& choice, engine::Camera* camera) {
    // Fills the choice screen's stage fields. The order inside matters: the camera pose has to be
    // final before the sign copies its rotation.
    auto* stage = engine::GameObject::Create("ChoiceStage");
    const glm::vec3 player[3] = {{-1.7f, 0.0f, -10.2f}, {-2.8f, 0.0f, -11.3f}, {-0.7f, 0.0f, -11.4f}};
    for (int i = 0; i < 3; ++i) {
        // Yaw 160 faces back towards the choice camera, turned 20 degrees to the middle; the
        // enemies' 200 is its mirror image.
        choice.playerArmyHolders.emplace_back(Point("PlayerStand" + std::to_string(i), stage->transform(), player[i], 160.0f));
        // Only x changes sign: the stand at (-1.7, 0, -10.2) gives the enemy stand (1.7, 0,
        // -10.2), so editing the player row moves both armies.
        const glm::vec3 mirrored(-player[i].x, player[i].y, player[i].z);
        choice.enemyArmyHolders.emplace_back(Point("EnemyStand" + std::to_string(i), stage->transform(), mirrored, 200.0f));
    }
    // the stands sit in the upper half of the picture, above the card panel
    choice.cameraTarget = Point("ChoiceCameraPose", stage->transform(), {0.0f, 6.6f, -23.0f}, 0.0f);
    // Replaces the yaw of 0 passed to Point; aiming below the floor is what lifts the stands in
    // the picture.
    choice.cameraTarget->LookAt({0.0f, -2.4f, -10.8f});
    choice.characterBasePrefab = BuildShownCharacter;

    // the VS sign faces away from the camera, which reads it the right way round
    auto* vs = engine::GameObject::Create("VS", stage->transform());
    vs->transform()->SetPosition({0.0f, 1.1f, -10.8f});
    vs->transform()->SetRotation(choice.cameraTarget->rotation());
    // Created with a RectTransform in place of the plain transform, which is what makes the
    // static_cast on the next line valid.
    auto* sign = engine::GameObject::CreateWith<engine::ui::RectTransform>("Sign", vs->transform());
    auto* rect = static_cast<engine::ui::RectTransform*>(sign->transform());
    rect->SetSizeDelta({300.0f, 200.0f});
    // Turns interface units into world units: 300 by 200 becomes 1.8 by 1.2.
    rect->SetLocalScale(glm::vec3(0.006f));
    auto* canvas = sign->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::Canvas::RenderMode::WorldSpace;
    canvas->worldCamera = camera;
    auto* label = engine::ui::UIBuilder::Label(engine::ui::UIBuilder::FullRect("Text", rect), "VS", engine::ui::UIBuilder::TextSize::Title, engine::Color::FromHex("#FFB020"));
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->outlineWidth = 8.0f;
    // The outer object is handed over, not the sign, so scaling it multiplies the sign's 0.006
    // instead of overwriting it.
    choice.vsSprite = vs->transform();

    // Without a data holder or a Shark item, blackBodyData is left as it was, so its users have to
    // cope with it being unset.
    if (const DataHolder* holder = DataHolder::Instance()) {
        const InventoryItemData* shark = holder->itemsData.GetItemByType(ItemType::Shark);
        if (shark) {
            choice.blackBodyData = std::make_shared<MergeCharacterData>();
            choice.blackBodyData->Init("", shark, shark, shark, RarityData::RarityColorValue{}, {}, {});
        }
    }
}

void AddBattle(StartCharactersSpawner* spawner, BattleCameraController* camera, const BattleSceneUI& ui, const BattleLevelKinds& kinds) {
    auto* go = engine::GameObject::Create("BattleLevelController");
    // A custom factory has to attach the controller to the given object itself and return it; the
    // result is used at once without a null check.
    BattleLevelController* battle = kinds.controller ? kinds.controller(*go) : go->AddComponent<BattleLevelController>();
    battle->spawner = spawner;
    battle->cameraController = camera;
    battle->ultimateUI = ui.hud->ultimateUI;
    battle->characterChoiceUIController = ui.choice;
    const engine::Color gold = engine::Color::FromHex("#FFD24A"), violet = engine::Color::FromHex("#B07CFF");
    battle->megaAttackFlyConnentedParticle = {Burst(gold, 24, 2.0f, 0.18f, 60.0f)};
    battle->megaAttackFlyNoConnentedParticle = {Burst(violet, 30, 3.0f, 0.22f, 180.0f)};
    battle->megaAttackLandParticle = {Burst(engine::Color(0.95f, 0.9f, 0.8f, 1.0f), 40, 5.0f, 0.3f, 85.0f)};
    battle->megaAttackTrailParticle = {Burst(gold, 16, 0.5f, 0.25f, 180.0f)};
    battle->megaAttackEnemyParticle = {Burst(engine::Color::FromHex("#FF6A3D"), 26, 4.0f, 0.22f, 70.0f)};
    // The rest is for levels with stands. A level without them gets no enemy generator from here
    // and has to supply its opponents another way.
    if (!kinds.stands) return;

    auto* enemies = engine::GameObject::Create("EnemyBattleArmyGenerator");
    // Added first, so the rule is already on the object when the generator joins it.
    enemies->AddComponent<BattleCharacterGeneratorRule>();
    enemies->AddComponent<EnemyBattleArmyGenerator>();
}

}  // namespace

// The Model child is left empty; it is the place under which the character's model belongs, apart
// from the components on the root.
engine::GameObject* BuildShownCharacter(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("ShownCharacter", parent);
    go->AddComponent<AnimationController>();
    go->AddComponent<MergeCharacter>()->modelParrent = engine::GameObject::Create("Model", go->transform())->transform();
    return go;
}

BattleSceneUI BuildBattleLevel(const BattleLevelKinds& kinds) {
    AddLocation();
    BattleCameraController* camera = AddCameraRig();
    AddPools();
    StartCharactersSpawner* spawner = AddSpawner();
    const BattleSceneUI ui = BuildBattleSceneUI(kinds.ui);
    // Both branches set characterBasePrefab, the first one inside AddChoiceStage. The camera is
    // searched from the rig because the component sits on its child.
    if (kinds.stands)
        AddChoiceStage(*ui.choice, camera->gameObject()->GetComponentInChildren<engine::Camera>());
    else
        ui.choice->characterBasePrefab = BuildShownCharacter;
    AddBattle(spawner, camera, ui, kinds);
    AddBattleTutorial();
    return ui;
}

// Empty kinds mean the standard controller and screens, with stands. The returned screens are
// dropped, as nothing is left to complete.
void BuildBattleScene(engine::Scene&) { BuildBattleLevel({}); }
