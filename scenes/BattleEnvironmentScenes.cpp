/*
 * Builds the five battle arenas out of simple shapes. Each public function fills an
 * EnvironmentLook with a palette and a Border of props and hands it to BuildEnvironment, which
 * makes a root with a navigation surface and a sky, then puts the floor, rim, props and light
 * under it. AddModel makes the visible pieces, and AddGround gives a finished piece its ground
 * layer and collider. The navigation surface only receives its settings here, so the bake has to
 * run after the whole arena is built, or rim and props would be missing from it.
 */
#include "scenes/BattleEnvironmentScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "progression/BattleSky.h"

namespace {

using engine::Color;
using engine::MeshShapes;

// the layer the merge scene names "Ground" too
constexpr int kGroundLayer = 9;

// A new kind also needs a case in AddProp. The switch there has no default, so a kind without one
// leaves an object still named "Prop" with no visible pieces.
enum class Prop { Rock, Tree, Pine, Cactus, Crate, Crystal, Mushroom, Snowman };

struct PlacedProp {
    Prop kind;
    glm::vec3 at;  // on the ground
    // Uniform scale of the whole prop, including the offsets between its pieces: a Rock's stone is
    // 0.8 high, so at size 1.2 it stands 0.96 high.
    float size;
};

// One environment's palette and props.
struct EnvironmentLook {
    // The looks are filled by position, so the order of these fields matters: swapping two colours
    // still compiles and repaints every environment. In the meadow the fifth colour (0.36, 0.72,
    // 0.3) lands in primary and so on the tree crowns.
    const char* name;
    Color floor, rim, sky, horizon;
    Color primary, secondary, accent;  // the props' colours
    Color sun, ambient;
    std::vector<PlacedProp> props;
};

// The position is local, so a scaled parent scales the offset too. Each call creates its own
// material, which means recolouring one piece later does not touch the others.
engine::GameObject* AddModel(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const Color& color,
                             const glm::vec3& position, engine::Transform* parent, bool castShadows = true) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->AddComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create(color));
    renderer->castShadows = castShadows;
    return go;
}

// A prop is solid: agents walk round it and never stand on it.
void AddProp(const PlacedProp& prop, const EnvironmentLook& look, engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Prop", parent);
    root->transform()->SetLocalPosition(prop.at);
    root->transform()->SetLocalScale(glm::vec3(prop.size));
    // The modifier sits on the root, which has no mesh itself; the pieces are added below as its
    // children. No collider is added to a prop, so only the navigation area set here keeps units
    // out of it.
    root->AddComponent<engine::NavMeshModifier>()->area = engine::NavMeshModifier::Area::NotWalkable;
    engine::Transform* t = root->transform();
    switch (prop.kind) {
        case Prop::Rock:
            root->SetName("Rock");
            // Offsets count from the ground point of the prop. A piece stands on the floor when
            // its centre is at half its height, here 0.8 high and centred at 0.4.
            AddModel("Stone", MeshShapes::RoundedBox({1.3f, 0.8f, 1.1f}, 0.35f), look.primary, {0.0f, 0.4f, 0.0f}, t);
            AddModel("Pebble", MeshShapes::RoundedBox({0.6f, 0.45f, 0.5f}, 0.2f), look.secondary, {0.75f, 0.22f, 0.3f}, t);
            break;
        case Prop::Tree:
            root->SetName("Tree");
            AddModel("Trunk", MeshShapes::Cylinder(0.18f, 1.0f), look.secondary, {0.0f, 0.5f, 0.0f}, t);
            // The crown reaches down to 1.45 - 0.7 = 0.75 while the trunk ends at 1.0, and this
            // overlap hides the joint.
            AddModel("Crown", MeshShapes::Sphere(0.7f), look.primary, {0.0f, 1.45f, 0.0f}, t);
            AddModel("Top", MeshShapes::Sphere(0.45f), look.accent, {0.2f, 1.95f, 0.1f}, t);
            break;
        case Prop::Pine:
            root->SetName("Pine");
            AddModel("Trunk", MeshShapes::Cylinder(0.15f, 0.6f), look.secondary, {0.0f, 0.3f, 0.0f}, t);
            AddModel("Lower", MeshShapes::Cone(0.75f, 1.1f), look.primary, {0.0f, 1.05f, 0.0f}, t);
            AddModel("Upper", MeshShapes::Cone(0.5f, 0.9f), look.accent, {0.0f, 1.7f, 0.0f}, t);
            break;
        case Prop::Cactus:
            root->SetName("Cactus");
            AddModel("Stem", MeshShapes::Capsule(0.28f, 1.6f), look.primary, {0.0f, 0.8f, 0.0f}, t);
            AddModel("Arm", MeshShapes::Capsule(0.16f, 0.7f), look.primary, {0.42f, 1.0f, 0.0f}, t);
            AddModel("Flower", MeshShapes::Sphere(0.14f), look.accent, {0.0f, 1.65f, 0.0f}, t);
            break;
        case Prop::Crate:
            root->SetName("Crate");
            AddModel("Box", MeshShapes::RoundedBox({1.0f, 1.0f, 1.0f}, 0.12f), look.secondary, {0.0f, 0.5f, 0.0f}, t);
            // Wider than the box by 0.03 on each side, so the band stands out instead of sharing
            // the box's faces and flickering with them.
            AddModel("Band", MeshShapes::RoundedBox({1.06f, 0.16f, 1.06f}, 0.05f), look.accent, {0.0f, 0.5f, 0.0f}, t);
            break;
        case Prop::Crystal:
            root->SetName("Crystal");
            AddModel("Shard", MeshShapes::Cone(0.4f, 1.8f), look.primary, {0.0f, 0.9f, 0.0f}, t);
            AddModel("Side", MeshShapes::Cone(0.25f, 1.0f), look.accent, {0.45f, 0.5f, 0.1f}, t);
            break;
        case Prop::Mushroom:
            root->SetName("Mushroom");
            // The stalk has a fixed colour; the other pieces take theirs from the environment's
            // palette.
            AddModel("Stalk", MeshShapes::Cylinder(0.2f, 0.7f), Color(0.97f, 0.93f, 0.86f), {0.0f, 0.35f, 0.0f}, t);
            AddModel("Cap", MeshShapes::Sphere(0.55f), look.accent, {0.0f, 0.8f, 0.0f}, t);
            break;
        case Prop::Snowman:
            root->SetName("Snowman");
            AddModel("Base", MeshShapes::Sphere(0.55f), look.primary, {0.0f, 0.5f, 0.0f}, t);
            AddModel("Head", MeshShapes::Sphere(0.35f), look.primary, {0.0f, 1.25f, 0.0f}, t);
            AddModel("Nose", MeshShapes::Cone(0.07f, 0.3f), look.accent, {0.0f, 1.25f, -0.35f}, t);
            break;
    }
}

// The props every environment puts round its floor, shaped by its own kinds.
std::vector<PlacedProp> Border(Prop a, Prop b, Prop c) {
    // Slots a and b fill four places each and c fills three; the two rocks at the end are the same
    // everywhere. All places lie inside the floor's half sizes of 9 and 13. Prop::Rock may be
    // passed as well: the meadow gives it as c and ends up with 3 + 2 = 5 rocks.
    return {
        {a, {-7.6f, 0.0f, 10.5f}, 1.2f}, {b, {-4.0f, 0.0f, 11.8f}, 1.0f}, {c, {0.5f, 0.0f, 12.0f}, 1.1f},
        {a, {4.5f, 0.0f, 11.5f}, 1.3f},  {b, {7.8f, 0.0f, 9.5f}, 1.0f},   {c, {-8.0f, 0.0f, 4.0f}, 0.9f},
        {a, {8.1f, 0.0f, 3.0f}, 1.0f},   {b, {-8.2f, 0.0f, -3.5f}, 1.1f}, {c, {8.0f, 0.0f, -5.0f}, 1.0f},
        {a, {-7.5f, 0.0f, -10.5f}, 1.0f}, {b, {7.4f, 0.0f, -11.0f}, 1.1f},
        // two obstacles at the sides of the field, so not every road is straight
        {Prop::Rock, {-5.0f, 0.0f, 0.5f}, 1.0f}, {Prop::Rock, {5.2f, 0.0f, -0.5f}, 0.9f},
    };
}

// A solid box of the ground layer where a model of that size stands, so corpses come to rest on it.
void AddGround(engine::GameObject* model, const glm::vec3& size) {
    // The name is registered only when no layer has it yet. The index is then looked up by name,
    // so a "Ground" layer already registered under another number is used as it is.
    if (engine::LayerMask::NameToLayer("Ground") < 0) engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    model->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    model->AddComponent<engine::BoxCollider>()->size = size;
}

// Everything hangs under one root object named after the look, so the whole arena can be moved or
// removed through it.
void BuildEnvironment(const EnvironmentLook& look) {
    auto* environment = engine::GameObject::Create(look.name);
    engine::Transform* root = environment->transform();
    auto* surface = environment->AddComponent<engine::NavMeshSurface>();
    surface->settings.agentRadius = 0.5f;
    surface->settings.agentHeight = 2.0f;
    environment->AddComponent<BattleSky>()->Set(look.sky, look.horizon);

    // the fighting floor, and a rim round it that nobody walks over
    const glm::vec3 floorSize(2.0f * kBattleFloorHalfWidth, 1.0f, 2.0f * kBattleFloorHalfDepth);
    // The box is 1 high and centred at -0.5, which puts its top exactly at height 0, where props
    // and spawn points stand. The last argument turns off shadow casting for the floor. The
    // collider takes the same size as the mesh, so both must change together.
    AddGround(AddModel("Floor", MeshShapes::RoundedBox(floorSize, 0.3f), look.floor, {0.0f, -0.5f, 0.0f}, root, false), floorSize);
    auto* rim = engine::GameObject::Create("Rim", root);
    rim->AddComponent<engine::NavMeshModifier>()->area = engine::NavMeshModifier::Area::NotWalkable;
    const float w = kBattleFloorHalfWidth, d = kBattleFloorHalfDepth;
    // The side bars are 0.8 wide and centred 0.2 outside the floor's edge: with w = 9 they span
    // 8.8 to 9.6, overlapping the floor by 0.2 so no gap shows. Their extra 0.8 of length takes
    // them to 13.4 at each end, past the end bars' centre line at 13.2, which closes the corners.
    const glm::vec3 side(0.8f, 0.7f, 2.0f * d + 0.8f), end(2.0f * w, 0.7f, 0.8f);
    AddGround(AddModel("RimLeft", MeshShapes::RoundedBox(side, 0.3f), look.rim, {-w - 0.2f, 0.2f, 0.0f}, rim->transform()), side);
    AddGround(AddModel("RimRight", MeshShapes::RoundedBox(side, 0.3f), look.rim, {w + 0.2f, 0.2f, 0.0f}, rim->transform()), side);
    AddGround(AddModel("RimBack", MeshShapes::RoundedBox(end, 0.3f), look.rim, {0.0f, 0.2f, d + 0.2f}, rim->transform()), end);
    AddGround(AddModel("RimFront", MeshShapes::RoundedBox(end, 0.3f), look.rim, {0.0f, 0.2f, -d - 0.2f}, rim->transform()), end);

    auto* props = engine::GameObject::Create("Props", root);
    for (const PlacedProp& prop : look.props) AddProp(prop, look, props->transform());

    auto* sun = engine::GameObject::Create("Directional Light", root);
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = look.sun;
    light->ambientColor = look.ambient;
}

}  // namespace

// The scene argument is not used; the objects are made through GameObject::Create. The same holds
// for the four functions below.
void BuildBattleEnvironment1(engine::Scene&) {
    BuildEnvironment({"Meadow", Color(0.6f, 0.86f, 0.45f), Color(0.45f, 0.72f, 0.36f), Color(0.4f, 0.7f, 1.0f),
                      Color(0.85f, 0.95f, 1.0f), Color(0.36f, 0.72f, 0.3f), Color(0.62f, 0.44f, 0.28f),
                      Color(0.55f, 0.85f, 0.35f), Color(1.0f, 0.96f, 0.86f), Color(0.44f, 0.5f, 0.58f),
                      Border(Prop::Tree, Prop::Mushroom, Prop::Rock)});
}

void BuildBattleEnvironment2(engine::Scene&) {
    BuildEnvironment({"Desert", Color(0.97f, 0.85f, 0.58f), Color(0.9f, 0.72f, 0.45f), Color(0.45f, 0.72f, 0.98f),
                      Color(1.0f, 0.92f, 0.78f), Color(0.42f, 0.72f, 0.38f), Color(0.82f, 0.58f, 0.36f),
                      Color(1.0f, 0.45f, 0.55f), Color(1.0f, 0.93f, 0.8f), Color(0.52f, 0.48f, 0.46f),
                      Border(Prop::Cactus, Prop::Crate, Prop::Rock)});
}

void BuildBattleEnvironment3(engine::Scene&) {
    BuildEnvironment({"Snowfield", Color(0.92f, 0.96f, 1.0f), Color(0.78f, 0.87f, 0.97f), Color(0.55f, 0.72f, 0.95f),
                      Color(0.92f, 0.96f, 1.0f), Color(0.32f, 0.58f, 0.5f), Color(0.55f, 0.42f, 0.36f),
                      Color(1.0f, 0.55f, 0.2f), Color(0.95f, 0.97f, 1.0f), Color(0.5f, 0.56f, 0.68f),
                      Border(Prop::Pine, Prop::Snowman, Prop::Rock)});
}

void BuildBattleEnvironment4(engine::Scene&) {
    BuildEnvironment({"AutumnWood", Color(0.93f, 0.75f, 0.5f), Color(0.8f, 0.55f, 0.35f), Color(0.98f, 0.7f, 0.5f),
                      Color(1.0f, 0.9f, 0.75f), Color(0.95f, 0.5f, 0.2f), Color(0.55f, 0.36f, 0.24f),
                      Color(0.98f, 0.8f, 0.25f), Color(1.0f, 0.88f, 0.7f), Color(0.5f, 0.44f, 0.46f),
                      Border(Prop::Tree, Prop::Crate, Prop::Mushroom)});
}

// Crystal is given for both a and c, so it takes 4 + 3 = 7 places, against 4 + 2 = 6 rocks.
void BuildBattleEnvironment5(engine::Scene&) {
    BuildEnvironment({"CrystalCave", Color(0.72f, 0.64f, 0.9f), Color(0.5f, 0.42f, 0.72f), Color(0.28f, 0.2f, 0.5f),
                      Color(0.6f, 0.48f, 0.82f), Color(0.55f, 0.9f, 1.0f), Color(0.45f, 0.38f, 0.6f),
                      Color(1.0f, 0.5f, 0.9f), Color(0.92f, 0.86f, 1.0f), Color(0.42f, 0.38f, 0.6f),
                      Border(Prop::Crystal, Prop::Rock, Prop::Crystal)});
}
