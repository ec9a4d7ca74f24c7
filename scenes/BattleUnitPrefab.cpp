/*
 * Assembles a battle unit entirely in code: a root object with its components, an empty child for
 * the model, two overlay materials and a world-space bar over the head. The bar's layers are
 * handed to an HPController, and that controller to the unit's Damagable, so damage taken by the
 * unit has a bar to reach. Pop-up numbers come from one shared template, which the bar refers to
 * and does not build itself.
 */
#include "scenes/BattleUnitPrefab.h"

#include "battle/Attacking.h"
#include "battle/BattleCharacterController.h"
#include "battle/DamageText.h"
#include "battle/Damagable.h"
#include "battle/HPController.h"
#include "battle/Movable.h"
#include "battle/RagdollController.h"
#include "characters/AnimationController.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/PoolManager.h"

namespace {

using engine::Color;
namespace ui = engine::ui;

// bar size in canvas units; the canvas is a hundredth of a world unit per canvas unit
constexpr float kBarWidth = 150.0f;
constexpr float kBarHeight = 22.0f;
// At this scale the 150 by 22 bar measures 1.5 by 0.22 world units.
constexpr float kCanvasScale = 0.01f;

// The anchors stretch the fill over the whole bar and the size delta of -6 insets it by 3 on each
// side, so a 150 by 22 bar holds a 144 by 16 fill. It is filled from the left, so a falling amount
// shortens its right end.
ui::Image* Fill(const std::string& name, ui::RectTransform* bar, const Color& color) {
    ui::RectTransform* rect = ui::UIBuilder::Rect(name, bar, {0.0f, 0.0f}, {1.0f, 1.0f}, {-6.0f, -6.0f});
    auto* image = rect->gameObject()->AddComponent<ui::Image>();
    image->sprite = ui::Sprites::RoundedPanel();
    image->type = ui::Image::Type::Filled;
    image->fillMethod = ui::Image::FillMethod::Horizontal;
    image->fillOrigin = ui::Image::Left;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

HPController* BuildHitPointBar(engine::Transform* unit) {
    engine::GameObject* canvasObject = engine::GameObject::CreateWith<ui::RectTransform>("HPBar", unit);
    auto* rect = static_cast<ui::RectTransform*>(canvasObject->transform());
    rect->SetSizeDelta({kBarWidth, kBarHeight});
    rect->SetLocalPosition({0.0f, 2.35f, 0.0f});
    rect->SetLocalScale(glm::vec3(kCanvasScale));
    canvasObject->AddComponent<ui::Canvas>()->renderMode = ui::Canvas::RenderMode::WorldSpace;
    auto* group = canvasObject->AddComponent<ui::CanvasGroup>();
    canvasObject->AddComponent<FaceCameraPlane>();
    auto* bar = canvasObject->AddComponent<HPController>();
    bar->content = group;

    ui::UIBuilder::PassThrough(ui::UIBuilder::Panel(ui::UIBuilder::FullRect("Back", rect), Color(0.12f, 0.12f, 0.18f, 0.85f)));
    // Siblings paint in creation order: green covers red, and red covers the damage layer. A lower
    // layer is seen only where those above it are shorter, so changing this order hides it.
    bar->damageBar = Fill("DamageBar", rect, bar->damageColor);
    bar->redBar = Fill("RedBar", rect, Color(0.93f, 0.26f, 0.26f));
    bar->greenBar = Fill("GreenBar", rect, Color(0.35f, 0.86f, 0.34f));
    // Anchored to the middle of the bar's top edge and raised by 30 canvas units, which is 0.3
    // world units.
    bar->damageTextSpawnPos = ui::UIBuilder::Placed("DamageTextSpawn", rect, {0.5f, 1.0f}, {10.0f, 10.0f}, {0.0f, 30.0f});
    bar->damageTextPrefab = DamageTextTemplate();
    return bar;
}

engine::GameObject* BuildDamageText(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::CreateWith<ui::RectTransform>("DamageText", parent);
    auto* rect = static_cast<ui::RectTransform*>(go->transform());
    rect->SetSizeDelta({220.0f, 90.0f});
    auto* label = ui::UIBuilder::Label(rect, "", ui::UIBuilder::TextSize::Body);
    label->alignment = ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    go->AddComponent<DamageText>()->text = label;
    return go;
}

}  // namespace

const PoolTemplate& DamageTextTemplate() {
    // The static is built on the first call and lives until the program ends, so each caller gets
    // the same template object.
    static const PoolTemplate pool("DamageText", BuildDamageText);
    return pool;
}

engine::GameObject* BuildBattleUnit(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("BattleCharacter", parent);
    go->AddComponent<AnimationController>();
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->radius = 0.5f;  // at the largest size two melee units still come within 2 of each other
    agent->height = 2.0f;
    agent->acceleration = 40.0f;
    agent->stoppingDistance = 0.2f;
    go->AddComponent<Movable>();
    go->AddComponent<Attacking>();
    auto* damagable = go->AddComponent<Damagable>();
    auto* ragdoll = go->AddComponent<RagdollController>();
    auto* unit = go->AddComponent<BattleCharacterController>();
    // The model gets a child of its own, so it can be moved or replaced without touching the root
    // that carries the agent and the bar.
    unit->modelParrent = engine::GameObject::Create("Model", go->transform())->transform();
    unit->ragdollController = ragdoll;
    // Alpha 0 makes this white overlay invisible until its alpha is raised. The transparent queue
    // is needed for the alpha to blend.
    unit->flickMaterial = engine::Material::Create(Color(1.0f, 1.0f, 1.0f, 0.0f), engine::Material::Shading::Unlit);
    unit->flickMaterial->renderQueue = engine::RenderQueue::Transparent;
    unit->grayMaterial = engine::Material::Create(Color(0.35f, 0.35f, 0.4f, 0.55f), engine::Material::Shading::Unlit);
    unit->grayMaterial->renderQueue = engine::RenderQueue::Transparent;
    unit->attackShakePreset = {0.15f, 0.08f, 12, 90.0f, true};
    unit->critShakePreset = {0.3f, 0.25f, 18, 90.0f, true};
    damagable->_hpController = BuildHitPointBar(go->transform());
    return go;
}
