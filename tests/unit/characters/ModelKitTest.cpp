/*
 * Checks the chain from recipe data to finished models and animation states. Recipes are parsed
 * and compared with the item catalogue, the default kit turns them into model prefabs per item
 * kind and texture kind, and the animation controllers name their states by weapon kind and key.
 * Many tests walk over every kind, so a new kind needs a recipe, models and attack events before
 * they pass. A recipe's muzzle is what marks a weapon as ranged here, and an early test ties it to
 * isRange in the catalogue.
 */
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "characters/Animations.h"
#include "characters/HandSpawnPointHolder.h"
#include "characters/RangeObjectHolder.h"
#include "characters/model/CharacterAnimations.h"
#include "characters/model/ModelKit.h"
#include "characters/model/ModelRecipe.h"
#include "engine/animation/Animator.h"
#include "engine/json/Json.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "support/EngineFixture.h"

namespace {

using model::CharacterAnimations;
using model::ItemModels;
using model::ModelKit;
using model::ModelRecipes;

// Reads the real items.json. It uses EXPECT because the ASSERT macros need a function that returns
// void; after a failure the caller still goes on with whatever value was parsed.
InventoryItemsData Catalogue() {
    std::string error;
    const std::string text = engine::ReadTextFile(model::DataPath("items.json"), error);
    EXPECT_EQ(error, "");
    auto parsed = engine::FromJson<InventoryItemsData>(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.value;
}

TEST(ModelRecipesTest, EveryKindHasOneRecipeAndRangedWeaponsHaveMuzzlesAndShots) {
    const ModelRecipes& recipes = ModelRecipes::Default();
    ASSERT_TRUE(recipes.ok()) << recipes.error;
    std::set<ItemType> kinds;
    // The insert reports false for a kind already in the set, so a double recipe fails here, and
    // the size check below then catches a missing one.
    for (const auto& recipe : recipes.kinds) EXPECT_TRUE(kinds.insert(recipe.kind).second) << ItemTypeName(recipe.kind);
    EXPECT_EQ(kinds.size(), static_cast<size_t>(ItemTypeCount));
    for (const InventoryItemData& item : Catalogue().items) {
        const model::KindRecipe* recipe = recipes.Find(item.type);
        ASSERT_NE(recipe, nullptr) << ItemTypeName(item.type);
        // An equality, so it fails both ways: a ranged item without a muzzle and a melee item with
        // one.
        EXPECT_EQ(recipe->muzzle.has_value(), item.isRange) << ItemTypeName(item.type);
        EXPECT_EQ(!recipe->bullet.empty(), item.isRange) << ItemTypeName(item.type);
    }
}

TEST(ModelRecipesTest, BadRecipesAreErrorsNamingTheKind) {
    // In order: JSON cut short, a kind that does not exist, a shape that does not exist, and a
    // size with two numbers instead of three.
    const char* bad[] = {
        "[",
        R"({"kinds": [{"kind": "Unicorn", "palette": {"main": "#fff", "accent": "#fff", "detail": "#fff"}}]})",
        R"({"kinds": [{"kind": "Shark", "palette": {"main": "#fff", "accent": "#fff", "detail": "#fff"},
            "body": [{"shape": "blob"}], "weapon": [{"shape": "box"}]}]})",
        R"({"kinds": [{"kind": "Shark", "palette": {"main": "#fff", "accent": "#fff", "detail": "#fff"},
            "body": [{"shape": "box", "size": [1, 2]}], "weapon": [{"shape": "box"}]}]})",
    };
    for (const char* text : bad) {
        const ModelRecipes recipes = ModelRecipes::Parse(text);
        EXPECT_FALSE(recipes.ok()) << text;
        // A failed parse leaves no recipes at all, not those read before the error.
        EXPECT_TRUE(recipes.kinds.empty());
    }
}

// A model that only names itself, to tell variants apart.
engine::Prefab Named(const std::string& name) {
    // The name is captured by value, since the prefab is called after Named has returned.
    return [name](engine::Transform* parent) { return engine::GameObject::Create(name, parent); };
}

class ModelKitTest : public testsupport::EngineTest {};

TEST_F(ModelKitTest, VariantIsTheTextureKindsElseTheFirst) {
    // Burger is listed with an empty prefab, which is a different case from a kind that is not
    // listed.
    const std::vector<model::TypeModel> variants = {
        {ItemType::Shark, Named("shark")}, {ItemType::Cow, Named("cow")}, {ItemType::Burger, {}}};
    struct Case { ItemType texture; std::string expected; };
    const Case cases[] = {
        {ItemType::Cow, "cow"},
        {ItemType::Shark, "shark"},
        {ItemType::Dino, "shark"},    // no variant: the first
        {ItemType::Burger, "shark"},  // a variant without a model: the first
        {ItemType::None, "shark"},
    };
    for (const Case& c : cases) {
        const engine::Prefab picked = ItemModels::Pick(variants, c.texture);
        ASSERT_TRUE(picked) << ItemTypeName(c.texture);
        EXPECT_EQ(picked(nullptr)->name(), c.expected) << ItemTypeName(c.texture);
    }
    // With no variants there is no first one to fall back to, so the result is an empty prefab
    // that must not be called.
    EXPECT_FALSE(ItemModels::Pick({}, ItemType::Cow));
}

TEST(CharacterAnimationsTest, StatesAreNamedByWeaponKindAndKey) {
    const CharacterAnimations& animations = CharacterAnimations::Default();
    const auto& body = animations.DefaultBodyController();
    // One state for each pair of weapon kind and key, all in a single controller shared by the
    // kinds.
    EXPECT_EQ(body->states().size(), static_cast<size_t>(ItemTypeCount) * Animations::All.size());
    for (const char* name : {"SharkIdle", "SawAttack", "GPUAttack", "BurgerMythicMergeFlyFinish", "HotdogDeath", "NikeRun"})
        EXPECT_NE(body->Find(name), nullptr) << name;
    // A bare key is not a state name; callers have to build it with BodyStateName.
    EXPECT_EQ(body->Find("Attack"), nullptr);
    const auto hands = animations.HandsController(false);
    // The hands need just one state per key, because their names carry no weapon kind.
    EXPECT_EQ(hands->states().size(), Animations::All.size());
    for (const char* key : Animations::All) EXPECT_NE(hands->Find(std::string(key) + "Hands"), nullptr) << key;
    EXPECT_EQ(CharacterAnimations::BodyStateName(ItemType::Saw, Animations::Attack), "SawAttack");
    EXPECT_EQ(CharacterAnimations::HandsStateName(Animations::Attack), "AttackHands");
}

// Plays one state of a fresh animator through its clip and counts the events raised.
std::map<std::string, int> EventsOfOneRound(const std::shared_ptr<engine::AnimatorController>& controller,
                                            const std::string& state) {
    engine::GameObject* go = engine::GameObject::Create("Probe");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);
    std::map<std::string, int> counts;
    // The handler refers to the local map, so the animator must not be advanced after this
    // function returns.
    animator->OnClipEvent.Add([&](const std::string& name) { ++counts[name]; });
    animator->Play(state);
    const float length = controller->Find(state)->length();
    // The animator is moved by hand, without engine frames, for one and a half lengths. That
    // passes the clip's end, so late events are included, and goes on far enough to show events of
    // the first half being raised again.
    for (float t = 0.0f; t < length * 1.5f; t += 1.0f / 60.0f) animator->Advance(1.0f / 60.0f);
    return counts;
}

TEST_F(ModelKitTest, AttackClipsRaiseTheirBattleEventsOnceEach) {
    const auto& body = CharacterAnimations::Default().DefaultBodyController();
    // Kinds are numbered from 1 up to and including ItemTypeCount.
    for (int value = 1; value <= ItemTypeCount; ++value) {
        const auto kind = static_cast<ItemType>(value);
        const bool ranged = ModelRecipes::Default().Find(kind)->muzzle.has_value();
        const auto counts = EventsOfOneRound(body, CharacterAnimations::BodyStateName(kind, Animations::Attack));
        const std::map<std::string, int> expected =
            ranged ? std::map<std::string, int>{{"OnAttack", 1}, {"OnBulletSpawn", 1}, {"OnDamageEnemy", 1}}
                   : std::map<std::string, int>{{"OnAttack", 1}, {"OnDamageEnemy", 1}};
        // Whole maps are compared, so a missing event, an event raised twice and an unexpected
        // extra one all fail.
        EXPECT_EQ(counts, expected) << ItemTypeName(kind);
    }
    // other clips raise nothing the battle would take for a blow
    EXPECT_TRUE(EventsOfOneRound(body, "SharkRun").empty());
}

// Collects the colours of the object and its children as hex text. Parts of equal colour count
// once, so the sets tell which colours occur, not how often.
std::set<std::string> Colours(engine::GameObject* root) {
    std::set<std::string> colours;
    for (auto* renderer : root->GetComponentsInChildren<engine::MeshRenderer>())
        colours.insert(renderer->sharedMaterial()->color().ToHex());
    return colours;
}

TEST_F(ModelKitTest, EveryKindBuildsItsModelsWithTheirMarkers) {
    const ModelKit& kit = ModelKit::Default();
    for (int value = 1; value <= ItemTypeCount; ++value) {
        const auto kind = static_cast<ItemType>(value);
        SCOPED_TRACE(ItemTypeName(kind));
        const ItemModels& models = kit.Models(kind);
        // A body has one variant for every texture kind, so picking a texture for it does not need
        // the fallback.
        ASSERT_EQ(models.bodyModel.size(), static_cast<size_t>(ItemTypeCount));
        engine::GameObject* item = engine::Instantiate(models.itemModel);
        EXPECT_GT(item->GetComponentsInChildren<engine::MeshRenderer>().size(), 2u);

        engine::GameObject* body = engine::Instantiate(models.GetMainModel(kind));
        const auto* points = body->GetComponent<HandSpawnPointHolder>();
        ASSERT_NE(points, nullptr);
        EXPECT_TRUE(points->leftHandPoint && points->rightHandPoint);
        EXPECT_NE(body->GetComponent<engine::Animator>(), nullptr);

        const bool ranged = ModelRecipes::Default().Find(kind)->muzzle.has_value();
        engine::GameObject* right = engine::Instantiate(models.GetRightHandModel(kind));
        engine::GameObject* left = engine::Instantiate(models.GetLeftHandModel(kind));
        // Both hands of a ranged weapon carry the holder, and neither hand of a melee weapon does.
        EXPECT_EQ(right->GetComponent<RangeObjectHolder>() != nullptr, ranged);
        EXPECT_EQ(left->GetComponent<RangeObjectHolder>() != nullptr, ranged);
        // Only the right hand is asked for a muzzle: a weapon held in one hand, such as the GPU,
        // has none on the left.
        if (ranged) {
            const auto* range = right->GetComponent<RangeObjectHolder>();
            EXPECT_TRUE(range->bulletSpawnPoint);
            EXPECT_EQ(range->onFireParticles.size(), 1u);
            EXPECT_EQ(range->fullFireParticles.size(), 1u);
            EXPECT_TRUE(models.bulletModel);
        }
        EXPECT_NE(right->GetComponent<engine::Animator>(), nullptr);
    }
}

TEST_F(ModelKitTest, TheTextureRecoloursBodyAndHandsAndAddsItsDetail) {
    const ItemModels& shark = ModelKit::Default().Models(ItemType::Shark);
    const model::KindRecipe& cola = *ModelRecipes::Default().Find(ItemType::Cola);
    const model::KindRecipe& own = *ModelRecipes::Default().Find(ItemType::Shark);
    engine::GameObject* plain = engine::Instantiate(shark.GetMainModel(ItemType::Shark));
    // Still a shark body, only with the cola as its texture.
    engine::GameObject* red = engine::Instantiate(shark.GetMainModel(ItemType::Cola));
    EXPECT_TRUE(Colours(plain).count(own.palette.main.ToHex()));
    // The shark's own main colour has to be gone, not merely joined by the cola's; otherwise some
    // part was left unpainted.
    EXPECT_FALSE(Colours(red).count(own.palette.main.ToHex()));
    EXPECT_TRUE(Colours(red).count(cola.palette.main.ToHex()));
    EXPECT_NE(Colours(plain), Colours(red));
    // the cola's detail on top: a straw
    engine::Transform* topper = red->transform()->Find("Body/Topper");
    ASSERT_NE(topper, nullptr);
    // One child for each part of the topper in the cola's recipe, so the detail comes from the
    // texture kind and not from the body kind.
    EXPECT_EQ(topper->childCount(), static_cast<int>(cola.topper.size()));
    engine::GameObject* hand = engine::Instantiate(shark.GetRightHandModel(ItemType::Cola));
    // The hand is checked for the accent colour, where the body was checked for the main one.
    EXPECT_TRUE(Colours(hand).count(cola.palette.accent.ToHex()));
}

}  // namespace
