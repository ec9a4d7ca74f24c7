/*
 * Builds the barrel as a tree of objects and wires it to its controllers. Build makes the root
 * with the holder, has Body make the tub, water and tornado under the effects controller, then
 * adds the catcher, orbit, spawn box and mouth. Splash, PhotoCamera and RestoredItem are not
 * called here: they are stored as prefabs, functions that take a parent and return a new object.
 * Heights count from the barrel's foot, so the floor, water and stand colliders must keep their
 * vertical order when a constant changes.
 */
#include "scenes/MergeBarrel.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "characters/MergeCharacterTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/AutoDestroy.h"
#include "merge/CollisionParticlePlayer.h"
#include "scenes/MergeScenePieces.h"

namespace MergeBarrel {

namespace {

using engine::Color;
using engine::MeshShapes;
using MergeScenePieces::Model;

constexpr float kRadius = 1.1f;
constexpr float kHeight = 1.6f;
// Eighteen staves 0.4 wide share a circumference of 2 x pi x 1.1, about 6.91 or 0.384 each, so
// neighbours overlap a little and the wall has no gaps. A larger radius or fewer staves needs
// wider pieces in Body.
constexpr int kStaves = 18;
constexpr float kWaterLevel = 0.75f;

// A ring of pieces round the barrel's axis, merged into one mesh. Pieces this small need few
// corner steps: eighteen of them at the default would outweigh the rest of the level.
std::shared_ptr<engine::Mesh> Ring(const glm::vec3& piece, float radius, float y, int count, int cornerSegments) {
    std::vector<MeshShapes::Part> parts;
    const auto mesh = MeshShapes::RoundedBox(piece, std::min(piece.x, piece.z) * 0.3f, cornerSegments);
    for (int i = 0; i < count; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        // Rotating first and translating second pushes the piece out along its own turned z axis,
        // so its thickness points away from the barrel's axis. With 18 pieces the step is 20
        // degrees and piece 0 stands at +z. In the other order the pieces would turn on the spot,
        // all in one place.
        glm::mat4 m = glm::rotate(glm::mat4(1.0f), angle, glm::vec3(0.0f, 1.0f, 0.0f));
        m = glm::translate(m, glm::vec3(0.0f, y, radius));
        parts.push_back({mesh, m, 0});
    }
    return MeshShapes::Merge(parts);
}

// The drops live 0.5 s and AutoDestroy is given 1 s, so the burst can finish before the object
// goes.
engine::GameObject* Splash(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("Splash", parent);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->startColor = Color::FromHex("#8FDcFF");
    particles->startSpeed = 2.5f;
    particles->startSize = 0.14f;
    particles->startLifetime = 0.5f;
    particles->gravityModifier = 0.6f;
    particles->shapeAngle = 35.0f;
    particles->bursts = {engine::ParticleSystem::Burst{0.0f, 18}};
    particles->playOnAwake = true;
    go->AddComponent<AutoDestroy>()->sec = 1.0f;
    return go;
}

engine::GameObject* PhotoCamera(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("PhotoCamera", parent);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = 35.0f;
    camera->farClipPlane = 20.0f;
    camera->nearClipPlane = 0.1f;
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.93f, 0.96f, 1.0f, 1.0f);
    return go;
}

engine::GameObject* RestoredItem(engine::Transform* parent) {
    engine::GameObject* item = engine::GameObject::Create("Item", parent);
    // Kinematic from the start, so gravity does not pull a new item down while the flag is set.
    item->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    item->AddComponent<InventoryItem>();
    return item;
}

BarrelEffectsController* Body(engine::Transform* root) {
    engine::GameObject* body = engine::GameObject::Create("BarrelBody", root);
    engine::Transform* t = body->transform();
    // the staves make the tub and its wall; the player sees in over the rim
    engine::GameObject* staves = Model("Staves", Ring({0.4f, kHeight, 0.14f}, kRadius, kHeight * 0.5f, kStaves, 2),
                                       Color::FromHex("#C7854A"), glm::vec3(0.0f), t, true);
    staves->AddComponent<engine::MeshCollider>();
    Model("Bottom", MeshShapes::Cylinder(kRadius, 0.12f, 32), Color::FromHex("#9A5E31"), {0.0f, 0.06f, 0.0f}, t);
    for (const float y : {0.35f, kHeight - 0.3f})
        Model("Hoop", Ring({0.42f, 0.12f, 0.05f}, kRadius + 0.08f, y, kStaves, 1), Color::FromHex("#F2C14E"), glm::vec3(0.0f), t);
    // The solid floor spans 0.45 to 0.65, under the water line at 0.75, so items rest partly in
    // the water and not on the wooden bottom. Its top lies inside the water trigger (0.6 to 0.9),
    // so a falling item enters the trigger before it lands.
    engine::GameObject* floor = engine::GameObject::Create("Floor", t);
    floor->transform()->SetLocalPosition({0.0f, kWaterLevel - 0.2f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->size = {kRadius * 1.8f, 0.2f, kRadius * 1.8f};

    // a new character grows out of the barrel's mouth, standing there (its grounding looks for
    // the ground layer)
    engine::GameObject* mouth = engine::GameObject::Create("CharacterStand", t);
    mouth->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    mouth->transform()->SetLocalPosition({0.0f, kHeight - 0.35f, 0.0f});
    auto* stand = mouth->AddComponent<engine::BoxCollider>();
    // A trigger, so items dropped into the barrel pass through it. Its top is at 1.27, just under
    // the 1.3 where BuildPreview in MergeScene.cpp places the character.
    stand->isTrigger = true;
    stand->size = {kRadius, 0.04f, kRadius};

    // the water: a splash for whatever falls through it
    engine::GameObject* water = MergeScenePieces::GlassModel("Water", MeshShapes::Cylinder(kRadius - 0.1f, 0.05f, 32),
                                                             Color(0.37f, 0.78f, 0.95f, 0.8f), {0.0f, kWaterLevel, 0.0f}, t);
    auto* surface = water->AddComponent<engine::BoxCollider>();
    surface->isTrigger = true;
    surface->size = {kRadius * 1.6f, 0.3f, kRadius * 1.6f};
    auto* relay = water->AddComponent<CollisionParticlePlayer>();

    auto* effects = body->AddComponent<BarrelEffectsController>();
    effects->waterDropVFX = Splash;
    effects->burrelOutline = staves->GetComponent<engine::MeshRenderer>();
    // Collected before the tornado exists, which keeps the tornado's renderer out of the list.
    // Moving the funnel's code above this loop would add it.
    for (engine::MeshRenderer* renderer : body->GetComponentsInChildren<engine::MeshRenderer>())
        if (renderer->gameObject() != water) effects->disolveRenderers.emplace_back(renderer);
    staves->GetComponent<engine::MeshRenderer>()->material()->SetFloat(engine::Material::kOutline, 0.03f);
    staves->GetComponent<engine::MeshRenderer>()->material()->SetColor(engine::Material::kOutlineColor, Color::FromHex("#5A3419"));

    // the tornado: a see-through funnel that rises out of the barrel
    engine::GameObject* tornado = MergeScenePieces::GlassModel("Tornado", MeshShapes::Cone(kRadius * 1.1f, 3.0f, 32),
                                                               Color(1.0f, 1.0f, 1.0f, 0.0f), {0.0f, kHeight, 0.0f}, t);
    tornado->transform()->SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    tornado->GetComponent<engine::MeshRenderer>()->sharedMaterial()->doubleSided = true;
    engine::GameObject* funnel = engine::GameObject::Create("TornadoRoot", t);
    funnel->transform()->SetLocalPosition({0.0f, kHeight, 0.0f});
    tornado->transform()->SetParent(funnel->transform(), true);
    // Half the cone's height of 3.0, so its point sits at the funnel root's origin, level with the
    // rim. Scaling the root then grows the tornado up out of the barrel and not from its middle.
    // This also replaces whatever offset SetParent left.
    tornado->transform()->SetLocalPosition({0.0f, 1.5f, 0.0f});
    effects->tornadoEffect = funnel->transform();
    effects->targetTornadoScale = glm::vec3(1.0f);
    effects->tornadoShowTime = 1.0f;
    effects->tornadoHideTime = 0.5f;
    effects->tornadoSettings.push_back({tornado->GetComponent<engine::MeshRenderer>(), nullptr, Color::white, 0.65f});
    // The callback tests this handle before using it, so a trigger that fires without a live
    // effects component does nothing.
    engine::Ref<BarrelEffectsController> handle(effects);
    relay->OnTriggerEnterEvent.Add([handle](engine::Transform* item) {
        if (handle) handle->ItemDrop(item);
    });
    return effects;
}

}  // namespace

Parts Build(const glm::vec3& at, std::vector<SelectedObjectHolder::KvadraticOutlines> pictureSlots, engine::Prefab picture) {
    engine::GameObject* root = engine::GameObject::Create("Barrel");
    root->transform()->SetPosition(at);
    auto* holder = root->AddComponent<SelectedObjectHolder>();
    holder->maxObject = 3;
    // Needed before the orbit and the spawn area, which are parented to the body and move with it.
    // The catcher and the mouth belong to the root and stay put when the body moves.
    holder->barrel = Body(root->transform());

    auto* catcher = root->AddComponent<engine::BoxCollider>();
    catcher->isTrigger = true;
    catcher->center = {0.0f, kHeight * 0.75f, 0.0f};
    // At 2.86 across, against 2.2 for the tub, and from -0.24 to 2.64 in height, it also covers
    // drops slightly beside or above the barrel.
    catcher->size = {kRadius * 2.6f, kHeight * 1.8f, kRadius * 2.6f};
    holder->rayCatcher = catcher;

    // the orbit the objects circle on, inside the tub over the water
    engine::GameObject* orbit = engine::GameObject::Create("Orbit", holder->barrel->transform());
    orbit->transform()->SetLocalPosition({0.0f, kWaterLevel + 0.1f, 0.0f});
    holder->objectMoveParrentObj = orbit->transform();
    // Slots stand evenly on a circle of radius 0.5: with maxObject at 3 they are 120 degrees
    // apart, and slot 1 is at about (0.43, 0, -0.25). MergeSceneUI::Build asks for three picture
    // slots, so the two numbers should change together.
    for (int i = 0; i < holder->maxObject; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(holder->maxObject);
        engine::GameObject* slot = engine::GameObject::Create("OrbitSlot", orbit->transform());
        slot->transform()->SetLocalPosition({0.5f * std::sin(angle), 0.0f, 0.5f * std::cos(angle)});
        holder->objectMoveParrentPart.emplace_back(slot->transform());
    }
    engine::GameObject* spawn = engine::GameObject::Create("SpawnArea", holder->barrel->transform());
    spawn->transform()->SetLocalPosition({0.0f, kWaterLevel + 0.6f, 0.0f});
    auto* box = spawn->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // Spans 1.15 to 1.55 in height, over the water trigger and below the rim at 1.6, so the box
    // lies inside the tub.
    box->size = {0.9f, 0.4f, 0.9f};
    holder->itemSpawnArea = box;

    holder->itemPrefab = RestoredItem;
    holder->characterPrefab = [](engine::Transform* parent) { return CreateMergeCharacter<MergeCharacter>("Character", parent)->gameObject(); };
    holder->loadedCharactersScale = 0.6f;
    holder->renderTextureCamera = PhotoCamera;
    holder->selectedObjectInfoParrents = std::move(pictureSlots);
    holder->rawImagePrefab = std::move(picture);

    engine::GameObject* mouth = engine::GameObject::Create("Mouth", root->transform());
    mouth->transform()->SetLocalPosition({0.0f, kHeight + 0.2f, 0.0f});
    return {holder, mouth->transform()};
}

}  // namespace MergeBarrel
