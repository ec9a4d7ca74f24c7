/*
 * Assembles the mythic upgrade controller with its podium character place, flight ring, effects
 * and shelf zone, then links it to the merge scene's objects. Build works out where the raised
 * podium's top will be and passes that point to the ring and effects, which stand in world space,
 * while the character place hangs under the podium itself. Taps on the mythic shelf reach the
 * controller through the onSelect callback set at the end, so the stage and the shelves have to
 * exist before Build runs.
 */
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

const Color kSparkle = Color::FromHex("#FF7BEA");

// the podium's top over its own origin
constexpr float kPodiumTop = 0.5f;
// the ring the fed characters circle on, round the podium character, this high over the podium's top
constexpr float kFlyRadius = 2.5f;
constexpr float kFlyHeight = 0.1f;
constexpr int kFlyPoints = 8;

// Sets the look and motion that bursts and streams share. It neither plays the system nor says how
// many particles come out; the caller does that.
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

// Emits until stopped. The rate and the lifetime of 0.9 together set how many particles are alive:
// 40 a second gives about 36 at once.
engine::ParticleSystem* Stream(const std::string& name, engine::Transform* parent, const glm::vec3& localPosition, const Color& color, float rate) {
    engine::ParticleSystem* particles = Particles(name, parent, localPosition, color, 1.2f, 0.1f, 0.9f, 25.0f);
    particles->looping = true;
    particles->rateOverTime = rate;
    particles->shapeRadius = 0.9f;
    return particles;
}

// The character's place on the podium's top, and the top the height fix sets its feet on.
void BuildCharacterPlace(MythicalUpgradeController& upgrade, PodiumStage& stage) {
    // The place and its ground hang under the podium, so they rise and sink with it.
    engine::Transform* podium = stage.podium.Get();
    engine::GameObject* spawn = engine::GameObject::Create("MythicCharacterPos", podium);
    spawn->transform()->SetLocalPosition({0.0f, kPodiumTop, 0.0f});
    upgrade.characterSpawnPos = spawn->transform();
    upgrade.characterPrefab = [](engine::Transform* parent) {
        return CreateMergeCharacter<MythicCharacterController>("MythicCharacter", parent)->gameObject();
    };
    engine::GameObject* ground = engine::GameObject::Create("MythicGround", podium);
    ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    // The box is 0.06 thick, so a centre 0.03 below the top puts its upper face at exactly 0.5,
    // level with the spawn point. Change the thickness and the offset together.
    ground->transform()->SetLocalPosition({0.0f, kPodiumTop - 0.03f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->size = {1.4f, 0.06f, 1.4f};
}

// The ring of waypoints, the holder the fed characters bob in during the run, and its two heights.
void BuildFlyPath(MythicalUpgradeController& upgrade, const glm::vec3& top) {
    // Stands free of the podium at the raised height, so the ring does not follow when the podium
    // moves.
    engine::GameObject* ring = engine::GameObject::Create("FlyPath");
    ring->transform()->SetPosition(top + glm::vec3(0.0f, kFlyHeight, 0.0f));
    for (int i = 0; i < kFlyPoints; ++i) {
        // Eight points lie 45 degrees apart, and the last is at 315, short of the start. Point 1
        // lands at x 1.77, y 0.25, z 1.06: depth is squeezed to 0.6 of the width, and the doubled
        // angle gives two crests and two dips a lap.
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
    // Heights count from the ring, itself 0.1 over the podium's top, so the two points lie 0.6
    // above that top and 0.3 below it.
    up->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    engine::GameObject* down = engine::GameObject::Create("FlyDown", ring->transform());
    down->transform()->SetLocalPosition({0.0f, -0.4f, 0.0f});
    upgrade.characterFlyItemsUpMovePoint = up->transform();
    upgrade.characterFlyItemsDownMovePoint = down->transform();
}

void BuildEffects(MythicalUpgradeController& upgrade, const glm::vec3& top) {
    engine::GameObject* effects = engine::GameObject::Create("MythicEffects");
    effects->transform()->SetPosition(top + glm::vec3(0.0f, 0.1f, 0.0f));
    upgrade.onUpgradeFX = Stream("UpgradeSwirl", effects->transform(), glm::vec3(0.0f), kSparkle, 40.0f);
    upgrade.onUpgradeEndFX = Burst("UpgradeEnd", effects->transform(), {0.0f, 1.0f, 0.0f}, Color::FromHex("#FFE066"), 60);
    upgrade.onUpgradeEnd1FX = Burst("UpgradeEndStars", effects->transform(), {0.0f, 1.6f, 0.0f}, kSparkle, 40);
    // Unlike the three systems above, which are made once and stored unplayed, this function and
    // trailFX make a new object on each call and start it at once. Neither destroys what it
    // returns, so clearing up is left to the code that calls them.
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

// places.stage must not be null, and its podiumTargetMove must already be set: the ring and
// effects are placed from it once and do not follow later changes. The shelves are read from merge
// here too, so one assigned afterwards is not picked up.
MythicalUpgradeController* Build(MergeSceneController& merge, const Places& places) {
    engine::GameObject* root = engine::GameObject::Create("MythicalUpgradeController");
    auto* upgrade = root->AddComponent<MythicalUpgradeController>();
    upgrade->podiumStage = places.stage;
    // where the raised podium's top stands
    const glm::vec3 top = places.stage->podiumTargetMove + glm::vec3(0.0f, kPodiumTop, 0.0f);
    BuildCharacterPlace(*upgrade, *places.stage);
    BuildFlyPath(*upgrade, top);
    BuildEffects(*upgrade, top);

    engine::GameObject* shelfZone = engine::GameObject::Create("MythicInvRayCatcher");
    shelfZone->SetLayer(engine::LayerMask::NameToLayer("Strip"));
    shelfZone->transform()->SetPosition(places.shelf + glm::vec3(0.0f, 0.9f, 0.0f));
    auto* zone = shelfZone->AddComponent<engine::BoxCollider>();
    // A trigger reports overlaps and does not block bodies, so models can pass through the zone.
    zone->isTrigger = true;
    zone->size = {20.0f, 2.6f, 2.2f};
    upgrade->mythicInvRayCatcher = zone;

    upgrade->selectedObject = places.barrel;
    upgrade->leagueScreen = places.leagueBadge;
    upgrade->charactersInventory = merge.charactersInventory;
    upgrade->mythicUpgradeUI = MythicUpgradeScreen::Build().screen;
    if (MythicCharactersInventoryController* mythic = merge.mythicCharactersInventory.Get()) {
        // The shelf keeps the callback after Build returns, so it holds a Ref and tests it on each
        // tap instead of relying on a raw pointer. With no mythic shelf the link is skipped and
        // the rest still works.
        engine::Ref<MythicalUpgradeController> podium(upgrade);
        mythic->onSelect = [podium](MythicCharacterInventoryCell* cell) {
            if (podium) podium->OnAddMythicCharacterButtonClick(cell);
        };
    }
    return upgrade;
}

}  // namespace MythicUpgradeScene
