#include "scenes/BattleScene.h"

#include <string>

#include "battle/BattleCameraController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "foundation/CameraShaker.h"
#include "foundation/PoolGenerator.h"
#include "progression/LocationController.h"
#include "scenes/BattleUnitPrefab.h"

namespace {

using League = LeagueValuesData::LeagueEnum;
using Key = LevelsController::LevelKeyData;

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

void AddCameraRig() {
    auto* rig = engine::GameObject::Create("BattleCameraRig");
    rig->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    auto* cameraObject = engine::GameObject::Create("BattleCamera", rig->transform());
    cameraObject->transform()->SetLocalPosition({0.0f, 11.0f, -13.0f});
    cameraObject->transform()->LookAt({0.0f, 0.0f, 1.5f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 52.0f;
    camera->depth = 1.0f;
    cameraObject->AddComponent<CameraShaker>();

    // the ultimate's dark fog, a plane just in front of the camera
    auto* fog = engine::GameObject::Create("FogPlane", cameraObject->transform());
    fog->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    fog->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    fog->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Box({4.0f, 0.001f, 4.0f});
    auto* fogRenderer = fog->AddComponent<engine::MeshRenderer>();
    auto fogMaterial = engine::Material::Create(engine::Color(0.0f, 0.0f, 0.0f, 0.0f), engine::Material::Shading::Unlit);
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
}

void AddPools() {
    auto* pools = engine::GameObject::Create("PoolManager");
    pools->AddComponent<PoolManager>();
    pools->AddComponent<PoolGenerator>()->pools.push_back({"DamageText", DamageTextTemplate(), kDamageTextPoolSize});
}

}  // namespace

void BuildBattleScene(engine::Scene&) {
    AddLocation();
    AddCameraRig();
    AddPools();
}
