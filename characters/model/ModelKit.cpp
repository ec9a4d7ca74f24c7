/*
 * Supplies prefab functions that build shelf items, bodies, hands and bullets from the recipes;
 * constructing the kit only stores them, and objects appear when a prefab is called. For bodies
 * and hands the kind gives the geometry while the texture kind gives the palette and, on bodies,
 * the topper. The body and hand prefabs keep a reference to the CharacterAnimations, which must
 * outlive the kit and any prefab copied from it.
 */
#include "characters/model/ModelKit.h"

#include <cmath>


#include "characters/AnimationHeightFixHelper.h"
#include "characters/BlendShapeAnimator.h"
#include "characters/HandSpawnPointHolder.h"
#include "characters/RangeObjectHolder.h"
#include "characters/RarityMeshEnabler.h"
#include "characters/model/ModelBuilder.h"
#include "characters/model/TailMotion.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

namespace model {

namespace {

// The recipes describe the right side; the left is made by mirroring across x.
enum class Hand { Left, Right };

// the geometry a kind shows as a body and on the shelf; tails and pulses move only on characters
void BuildKindShape(engine::Transform* body, const KindRecipe& kind, const Palette& palette, bool swingingTail) {
    const std::vector<engine::GameObject*> parts = ModelBuilder::BuildParts(body, kind.body, palette);
    if (kind.pulse && swingingTail) {
        // The pulse names its part by index into kind.body, so reordering the body parts of a
        // recipe means updating that index, which must stay within the list.
        engine::GameObject* part = parts[static_cast<std::size_t>(kind.pulse->part)];
        // The weight range set below runs from the rest pose to this full scale: with a y scale of
        // 1.2, weight 50 makes the part 1.1 times its rest height.
        part->AddComponent<BlendShape>()->fullScale = kind.pulse->scale;
        auto* pulse = part->AddComponent<BlendShapeAnimator>();
        pulse->moveTime = kind.pulse->time;
        pulse->shapeMinMaxValue = {0.0f, 100.0f};
    }
    for (const PartRecipe& part : kind.tail) {
        engine::GameObject* tail = ModelBuilder::Group("Tail", body, part.at);
        // The group already stands at the part's position, so the part itself moves to the group's
        // origin. Turning the group then swings the tail about that point; leaving the position in
        // place would apply it twice.
        PartRecipe atRoot = part;
        atRoot.at = glm::vec3(0.0f);
        ModelBuilder::BuildParts(tail->transform(), {atRoot}, palette);
        if (swingingTail) tail->AddComponent<TailMotion>();
    }
    if (kind.eyes) ModelBuilder::BuildEyes(body, *kind.eyes);
}

// The body's kind decides where the topper sits, the texture's kind what it looks like. A shelf
// item passes the same kind for both.
void BuildTopper(engine::Transform* body, const KindRecipe& kind, const KindRecipe& texture) {
    engine::GameObject* topper = ModelBuilder::Group("Topper", body, kind.top);
    ModelBuilder::BuildParts(topper->transform(), texture.topper, texture.palette);
}

engine::GameObject* BuildItem(engine::Transform* parent, const KindRecipe& kind) {
    engine::GameObject* root = engine::GameObject::Create(ItemTypeName(kind.kind) + "Item", parent);
    engine::GameObject* body = ModelBuilder::Group("Body", root->transform());
    // False keeps the item still: no pulse and no tail motion are added.
    BuildKindShape(body->transform(), kind, kind.palette, false);
    BuildTopper(body->transform(), kind, kind);
    auto* box = root->AddComponent<engine::BoxCollider>();
    // Centre 0.65 with height 1.3 makes the box stand on the root's origin, from y 0 to 1.3.
    box->center = {0.0f, 0.65f, 0.0f};
    box->size = {1.0f, 1.3f, 1.0f};
    return root;
}

// a crown over the head that only Legendary and Mystical characters wear
engine::GameObject* Crown(const std::string& name, engine::Transform* parent, const std::string& color) {
    engine::GameObject* crown = ModelBuilder::Group(name, parent);
    std::vector<PartRecipe> parts = {{PartRecipe::Shape::Cylinder, {0.42f, 0.1f, 0.42f}, {}, {}, color}};
    for (int i = 0; i < 5; ++i) {
        // Five spikes stand 72 degrees apart on a circle of radius 0.18, just inside the band's
        // radius of 0.21; the first is at +z, the front.
        const float angle = 6.2831853f * static_cast<float>(i) / 5.0f;
        parts.push_back({PartRecipe::Shape::Cone, {0.1f, 0.18f, 0.1f}, {0.18f * std::sin(angle), 0.12f, 0.18f * std::cos(angle)}, {}, color});
    }
    ModelBuilder::BuildParts(crown->transform(), parts, Palette{});
    // Crowns start inactive, so a freshly built body shows neither.
    crown->SetActive(false);
    return crown;
}

void AddRarityPieces(engine::GameObject* root, engine::Transform* body, const KindRecipe& kind) {
    engine::GameObject* pieces = ModelBuilder::Group("RarityPieces", body, kind.top + glm::vec3(0.0f, 0.2f, 0.0f));
    engine::Transform* gold = Crown("LegendaryCrown", pieces->transform(), "#FFC107")->transform();
    engine::Transform* magic = Crown("MysticalCrown", pieces->transform(), "#E040FB")->transform();
    using R = RarityData::RarityEnum;
    // Both rows list the two crowns and then the single one that belongs to the rarity. A further
    // crown has to join the first list of each row as well as get a row of its own.
    root->AddComponent<RarityMeshEnabler>()->settings = {{R::Legendary, {gold, magic}, {gold}},
                                                         {R::Mystical, {gold, magic}, {magic}}};
}

engine::GameObject* BuildBody(engine::Transform* parent, const KindRecipe& kind, const KindRecipe& texture,
                              const CharacterAnimations& animations) {
    engine::GameObject* root = engine::GameObject::Create(ItemTypeName(kind.kind) + "Body", parent);
    engine::GameObject* body = ModelBuilder::Group("Body", root->transform());
    BuildKindShape(body->transform(), kind, texture.palette, true);
    BuildTopper(body->transform(), kind, texture);
    AddRarityPieces(root, body->transform(), kind);

    auto* holder = root->AddComponent<HandSpawnPointHolder>();
    const glm::vec3 right = kind.shoulders;
    // Shoulders at (0.5, 0.7, 0) put the left arm at (-0.5, 0.7, 0).
    const glm::vec3 left(-right.x, right.y, right.z);
    engine::GameObject* leftArm = ModelBuilder::Group("LeftArm", body->transform(), left);
    engine::GameObject* rightArm = ModelBuilder::Group("RightArm", body->transform(), right);
    // The hand point has no offset from its arm, so it starts at the shoulder and follows whatever
    // moves the arm or the body.
    holder->leftHandPoint = ModelBuilder::Group("LeftHandPoint", leftArm->transform())->transform();
    holder->rightHandPoint = ModelBuilder::Group("RightHandPoint", rightArm->transform())->transform();

    if (kind.feet) {
        for (const auto& [name, x] : {std::pair{"LeftFoot", -0.22f}, std::pair{"RightFoot", 0.22f}}) {
            // Feet hang on the root, not on the Body group, so moving or squashing Body leaves
            // them where they are. At y 0.07, half the foot's height of 0.14, the sole touches y
            // 0.
            engine::GameObject* foot = ModelBuilder::Group(name, root->transform(), {x, 0.07f, 0.05f});
            ModelBuilder::BuildParts(foot->transform(), {PartRecipe{PartRecipe::Shape::Sphere, {0.26f, 0.14f, 0.32f}, {}, {}, "detail"}},
                                     texture.palette);
            foot->AddComponent<AnimationHeightFixHelper>();
        }
    } else {
        // A kind without feet still gets one height helper, on an empty object at the root's
        // origin.
        ModelBuilder::Group("Base", root->transform())->AddComponent<AnimationHeightFixHelper>();
    }
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->center = {0.0f, 0.65f, 0.0f};
    capsule->radius = 0.45f;
    capsule->height = 1.3f;
    // This one controller holds the states of every weapon kind, so a change of weapon calls for
    // another state name, not another controller.
    root->AddComponent<engine::Animator>()->SetController(animations.DefaultBodyController());
    return root;
}

engine::ParticleSystem* BuildMuzzleEffect(const std::string& name, engine::Transform* muzzle, const engine::Color& color,
                                          int count) {
    engine::GameObject* go = engine::GameObject::Create(name, muzzle);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.2f;
    // At speed 2.5 a particle that lives 0.25 seconds travels about 0.6 units; the whole count
    // leaves in a single burst at time 0.
    particles->startLifetime = 0.25f;
    particles->startSpeed = 2.5f;
    particles->startSize = 0.12f;
    particles->startColor = color;
    particles->shapeAngle = 25.0f;
    particles->bursts = {engine::ParticleSystem::Burst{0.0f, count}};
    return particles;
}

engine::GameObject* BuildHand(engine::Transform* parent, const KindRecipe& kind, const KindRecipe& texture, Hand hand,
                              const CharacterAnimations& animations) {
    const bool left = hand == Hand::Left;
    engine::GameObject* root =
        engine::GameObject::Create(ItemTypeName(kind.kind) + (left ? "LeftHand" : "RightHand"), parent);
    ModelBuilder::BuildParts(root->transform(), {PartRecipe{PartRecipe::Shape::Sphere, glm::vec3(0.26f), {}, {}, "accent"}},
                             texture.palette);
    // The right hand holds the weapon for every kind, the left only for a two-handed one.
    const bool holdsWeapon = !left || kind.twoHanded;
    if (holdsWeapon) {
        engine::GameObject* weapon = ModelBuilder::Group("Weapon", root->transform());
        ModelBuilder::BuildParts(weapon->transform(), kind.weapon, texture.palette, left);
    }
    const bool ranged = kind.muzzle.has_value();
    if (ranged) {
        // The left hand of a one-handed ranged kind gets the holder too, but its spawn point and
        // particle lists are not filled in here, so code that fires must allow for that.
        auto* range = root->AddComponent<RangeObjectHolder>();
        if (holdsWeapon) {
            // The muzzle has to follow the mirrored weapon: (0.1, 0.2, 0.5) becomes (-0.1, 0.2,
            // 0.5) on the left.
            const glm::vec3 at = left ? *kind.muzzle * glm::vec3(-1.0f, 1.0f, 1.0f) : *kind.muzzle;
            engine::GameObject* muzzle = ModelBuilder::Group("Muzzle", root->transform(), at);
            muzzle->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // effects spray along up: point it forward
            range->bulletSpawnPoint = muzzle->transform();
            // The ordinary shot takes the texture's accent colour, while the full shot below has
            // one fixed colour for all kinds.
            range->onFireParticles.emplace_back(BuildMuzzleEffect("OnFire", muzzle->transform(), texture.palette.accent, 8));
            range->fullFireParticles.emplace_back(
                BuildMuzzleEffect("FullFire", muzzle->transform(), engine::Color(1.0f, 0.85f, 0.3f), 20));
        }
    }
    // Unlike the body's controller, this one is built anew for each hand.
    root->AddComponent<engine::Animator>()->SetController(animations.HandsController(ranged));
    return root;
}

// A bullet uses its own kind's palette, so the texture kind does not change it.
engine::GameObject* BuildBullet(engine::Transform* parent, const KindRecipe& kind) {
    engine::GameObject* root = engine::GameObject::Create(ItemTypeName(kind.kind) + "Bullet", parent);
    ModelBuilder::BuildParts(root->transform(), kind.bullet, kind.palette);
    root->AddComponent<engine::SphereCollider>()->radius = 0.125f;
    return root;
}

}  // namespace

ModelKit::ModelKit(const ModelRecipes& recipes, const CharacterAnimations& animations) {
    for (const KindRecipe& kind : recipes.kinds) {
        ItemModels models;
        models.itemModel = [kind](engine::Transform* parent) { return BuildItem(parent, kind); };
        // Every kind is paired with every texture kind, itself included: 3 recipes give each kind
        // 3 bodies, 3 left and 3 right hands. Variants keep recipe order, so a texture kind that
        // has no recipe falls back to the first recipe's look.
        for (const KindRecipe& texture : recipes.kinds) {
            const ItemType variant = texture.kind;
            // The recipes are captured by copy, so the prefab does not depend on the list passed
            // to the constructor.
            models.bodyModel.push_back({variant, [kind, texture, &animations](engine::Transform* parent) {
                                            return BuildBody(parent, kind, texture, animations);
                                        }});
            models.leftHandModel.push_back({variant, [kind, texture, &animations](engine::Transform* parent) {
                                                return BuildHand(parent, kind, texture, Hand::Left, animations);
                                            }});
            models.rightHandModel.push_back({variant, [kind, texture, &animations](engine::Transform* parent) {
                                                 return BuildHand(parent, kind, texture, Hand::Right, animations);
                                             }});
        }
        // A kind without bullet parts keeps an empty bulletModel, which callers must test before
        // calling.
        if (!kind.bullet.empty()) models.bulletModel = [kind](engine::Transform* parent) { return BuildBullet(parent, kind); };
        // If two recipes share a kind, the later one replaces the earlier.
        models_[kind.kind] = std::move(models);
    }
}

// An unknown kind gets a shared empty set instead of an error, so its prefabs are empty and its
// variant lists have no entries.
const ItemModels& ModelKit::Models(ItemType kind) const {
    static const ItemModels none;
    const auto it = models_.find(kind);
    return it == models_.end() ? none : it->second;
}

// The animations are a static that is finished before the kit is, so they are also destroyed after
// it and the captured reference stays valid.
const ModelKit& ModelKit::Default() {
    static const ModelKit kit(ModelRecipes::Default(), CharacterAnimations::Default());
    return kit;
}

}  // namespace model
