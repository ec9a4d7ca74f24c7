/*
 * Builds complete characters from a body, a weapon and a texture item and checks the assembled
 * scene: which models hang where, what the animators, physics, tails and rarity pieces do. The
 * blend shape loop and the height fix are tested on bare objects. Most tests go through
 * MakeCharacter and then read the tree under modelParrent, where the body is the first child and
 * the hands hang on the body's hand points. Nothing moves by itself: Frames and Seconds advance
 * the engine, so results of updates, physics or tweens are read only after stepping, while state
 * changes are often read at once.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/AnimationHeightFix.h"
#include "characters/BlendShapeAnimator.h"
#include "characters/AnimationHeightFixHelper.h"
#include "characters/Animations.h"
#include "characters/HandSpawnPointHolder.h"
#include "characters/MergeCharacter.h"
#include "characters/MergeCharacterTemplate.h"
#include "characters/MythicCharacterController.h"
#include "characters/RangeObjectHolder.h"
#include "characters/RarityMeshEnabler.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace {

// The id is the kind's own number, so two items of the same kind also share their id.
InventoryItemData Item(ItemType type, bool isRange = false) {
    InventoryItemData item;
    item.uniqueItemIdentificator = static_cast<int>(type);
    item.type = type;
    item.isRange = isRange;
    return item;
}

// Listens to the clip events of a body the way the battle's catcher does.
struct EventCatcher : engine::Component, engine::AnimationEventReceiver {
    std::vector<std::pair<std::string, float>> got;  // name, seconds since the clip began
    // Advanced by the test after each frame, so an event raised during a frame carries the time at
    // which that frame began.
    float clock = 0.0f;
    void OnAnimationEvent(const std::string& name) override { got.emplace_back(name, clock); }
};

class MergeCharacterModelTest : public testsupport::EngineTest {
protected:
    // The records are given the addresses of these items, so they are fixture members that outlive
    // the characters made in a test.
    InventoryItemData shark = Item(ItemType::Shark);
    InventoryItemData saw = Item(ItemType::Saw);
    InventoryItemData gpu = Item(ItemType::GPU, true);
    InventoryItemData cola = Item(ItemType::Cola, true);
    InventoryItemData cow = Item(ItemType::Cow);

    void SetUp() override {
        engine.AddSystem<engine::TweenManager>();
    }

    // Body, weapon and texture are taken by reference and passed on by address, so give it items
    // that live as long as the character, not temporaries. With a null kit the stock models such
    // as SharkBody are built.
    template <class C = MergeCharacter>
    C* MakeCharacter(const InventoryItemData& body, const InventoryItemData& weapon, const InventoryItemData& texture,
                     const model::ModelKit* kit = nullptr,
                     RarityData::RarityEnum rarity = RarityData::RarityEnum::Common) {
        C* character = CreateMergeCharacter<C>("Character");
        // The kit has to be in place before Setup, which builds the models from it.
        character->modelKit = kit;
        auto record = std::make_shared<MergeCharacterData>();
        record->Init("Bob", &body, &weapon, &texture, RarityData::RarityColorValue{rarity, {}}, {}, {});
        character->Setup(record);
        return character;
    }
};

TEST_F(MergeCharacterModelTest, BodyFromTheBodyItemHandsFromTheWeaponAtTheHandPoints) {
    MergeCharacter* character = MakeCharacter(shark, saw, cow);
    engine::Transform* model = character->modelParrent.Get();
    ASSERT_EQ(model->childCount(), 1) << "the hands moved to the body's hand points";
    engine::GameObject* body = model->GetChild(0)->gameObject();
    EXPECT_EQ(body->name(), "SharkBody");
    const auto* points = body->GetComponent<HandSpawnPointHolder>();
    ASSERT_EQ(points->leftHandPoint->childCount(), 1);
    ASSERT_EQ(points->rightHandPoint->childCount(), 1);
    EXPECT_EQ(points->leftHandPoint->GetChild(0)->name(), "SawLeftHand");
    EXPECT_EQ(points->rightHandPoint->GetChild(0)->name(), "SawRightHand");
    // The hand sits exactly on its point: zero is the offset from rightHandPoint, not a world
    // position.
    EXPECT_EQ(points->rightHandPoint->GetChild(0)->localPosition(), glm::vec3(0.0f));
    // a melee weapon has no muzzles and no firing effects
    EXPECT_TRUE(character->bulletSpawnPoints.empty());
    EXPECT_TRUE(character->onFireParticles.empty());
    EXPECT_TRUE(character->fullFireParticles.empty());
    EXPECT_FALSE(character->modelColliders.empty());
    EXPECT_FALSE(character->tails.empty()) << "the shark's tail";
    // The body's animator is reached through mainAnimator; this list begins with a hand's, which
    // the animation test below relies on.
    EXPECT_EQ(character->animationController->animators.size(), 2u);
}

TEST_F(MergeCharacterModelTest, RangedWeaponsGiveTheirMuzzlesLeftHandFirst) {
    struct Case { const InventoryItemData* weapon; size_t muzzles; std::string first; };
    const Case cases[] = {
        {&gpu, 1, "GPURightHand"},  // held in one hand: the left hand has no muzzle
        {&cola, 2, "ColaLeftHand"}, // a can in each hand
    };
    for (const Case& c : cases) {
        MergeCharacter* character = MakeCharacter(cow, *c.weapon, shark);
        SCOPED_TRACE(ItemTypeName(c.weapon->type));
        ASSERT_EQ(character->bulletSpawnPoints.size(), c.muzzles);
        // The muzzle is a direct child of the hand model, so its parent's name tells which hand
        // came first in the list.
        EXPECT_EQ(character->bulletSpawnPoints[0]->parent()->name(), c.first);
        EXPECT_EQ(character->onFireParticles.size(), c.muzzles);
        EXPECT_EQ(character->fullFireParticles.size(), c.muzzles);
    }
}

// A weapon whose left hand has a muzzle but no effects: more muzzles than effects.
model::ModelKit KitWithUnevenMuzzles() {
    // The kit knows Shark only as a body and GPU only as a weapon, so tests using it have to ask
    // for that pair. The texture is free, because a kind without a variant falls back to the first
    // one.
    std::map<ItemType, model::ItemModels> models;
    model::ItemModels body;
    const auto named = [](const std::string& name) {
        // The returned function runs later, when the kit builds a model, so the name is captured
        // by value.
        return [name](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            // Setup moves the hands to these two points, so even a stand-alone body needs both of
            // them.
            auto* points = go->AddComponent<HandSpawnPointHolder>();
            points->leftHandPoint = engine::GameObject::Create("L", go->transform())->transform();
            points->rightHandPoint = engine::GameObject::Create("R", go->transform())->transform();
            return go;
        };
    };
    // The key of each entry is the texture kind, not the body kind. Shark comes first and is
    // therefore the fallback.
    body.bodyModel = {{ItemType::Shark, named("plain")}, {ItemType::Cow, named("spotted")}};
    models[ItemType::Shark] = body;
    model::ItemModels weapon;
    const auto hand = [](const std::string& name, bool withEffect) {
        return [name, withEffect](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            auto* range = go->AddComponent<RangeObjectHolder>();
            range->bulletSpawnPoint = engine::GameObject::Create("Muzzle", go->transform())->transform();
            // Only the right hand gets an effect. The character then has two muzzles but one
            // effect, so an index that is valid for the muzzles can lie past the end of the
            // effects.
            if (withEffect)
                range->onFireParticles.emplace_back(
                    engine::GameObject::Create("Fire", go->transform())->AddComponent<engine::ParticleSystem>());
            return go;
        };
    };
    // One variant per hand is enough: with a cow or saw texture the first, and here only, entry is
    // used.
    weapon.leftHandModel = {{ItemType::Shark, hand("left", false)}};
    weapon.rightHandModel = {{ItemType::Shark, hand("right", true)}};
    models[ItemType::GPU] = weapon;
    return model::ModelKit(std::move(models));
}

TEST_F(MergeCharacterModelTest, FireEffectLookupStaysInsideTheEffectList) {
    const model::ModelKit kit = KitWithUnevenMuzzles();
    MergeCharacter* character = MakeCharacter(shark, gpu, shark, &kit);
    ASSERT_EQ(character->bulletSpawnPoints.size(), 2u);
    ASSERT_EQ(character->onFireParticles.size(), 1u);
    // Index 0 is inside both lists, 1 is a real muzzle without an effect, and 7 is past both. The
    // lookup has to be bounded by the effects and answer null beyond them.
    EXPECT_NE(character->GetFireParticle(0), nullptr);
    EXPECT_EQ(character->GetFireParticle(1), nullptr);
    EXPECT_EQ(character->GetFireParticle(7), nullptr);
}

TEST_F(MergeCharacterModelTest, TheTextureKindPicksTheBodyVariantElseTheFirst) {
    const model::ModelKit kit = KitWithUnevenMuzzles();
    struct Case { const InventoryItemData* texture; std::string body; };
    // The saw has no body variant in this kit, so it shows the fallback; the shark would give
    // "plain" either way.
    const Case cases[] = {{&cow, "spotted"}, {&shark, "plain"}, {&saw, "plain"}};
    for (const Case& c : cases) {
        MergeCharacter* character = MakeCharacter(shark, gpu, *c.texture, &kit);
        EXPECT_EQ(character->modelParrent->GetChild(0)->name(), c.body) << ItemTypeName(c.texture->type);
    }
}

TEST_F(MergeCharacterModelTest, KeysPlayTheWeaponKindsStatesAndDeathIsFinal) {
    MergeCharacter* character = MakeCharacter(shark, saw, cow);
    AnimationController* controller = character->animationController.Get();
    engine::Animator* body = controller->mainAnimator.Get();
    engine::Animator* hand = controller->animators[0].Get();

    character->SetAnimations(Animations::Run);
    // The body's state takes its prefix from the weapon, so a shark holding a saw plays SawRun,
    // not SharkRun. Hands have no kind in their state names, only the key and "Hands". Both names
    // are already the new ones before a frame has run.
    EXPECT_EQ(body->currentStateName(), "SawRun");
    EXPECT_EQ(hand->currentStateName(), "RunHands");
    Frames(30);
    character->SetAnimations(Animations::Attack);  // default transition 0.1 of the state's length
    EXPECT_TRUE(body->IsInTransition());
    // The transition is a fraction of the target state's length. For a length of 1.25 s it would
    // be 0.125 s, or 7.5 frames; the cast drops the half and the added frame gives 8, just past
    // the end of the blend.
    const float fade = 0.1f * body->controller()->Find("SawAttack")->length();
    Frames(static_cast<int>(fade * 60.0f) + 1);
    EXPECT_FALSE(body->IsInTransition());

    character->SetAnimations(Animations::Death);
    EXPECT_EQ(body->currentStateName(), "SawDeath");
    // Lets the death clip move away from time 0, so that a later restart can be seen as a smaller
    // time.
    Frames(5);
    character->SetAnimations(Animations::Idle);
    // Idle after Death is ignored by body and hands alike; the hands are checked too because they
    // have animators of their own.
    EXPECT_EQ(body->currentStateName(), "SawDeath");
    EXPECT_EQ(hand->currentStateName(), "DeathHands");
    const float before = body->currentStateTime();
    character->SetAnimations(Animations::Death, 0.0f);  // a second Death plays again
    // The name stays SawDeath in both cases, so only the clip time can show that the second Death
    // started over.
    EXPECT_LT(body->currentStateTime(), before);
}

TEST_F(MergeCharacterModelTest, RangedAttackRaisesItsEventsOnceWhileFreezingHoldsThem) {
    MergeCharacter* character = MakeCharacter(shark, gpu, shark);
    engine::GameObject* body = character->animationController->mainAnimator->gameObject();
    auto* catcher = body->AddComponent<EventCatcher>();
    character->SetAnimations(Animations::Attack, 0.0f);
    // Paused before the first frame, so the attack is held at its very start and none of its
    // events has been reached.
    character->animationController->PauseOn();
    // One second at normal speed would pass all three events, the last of which is expected at
    // 0.72 s, so an empty list shows that the clip stood still.
    Frames(60);
    EXPECT_TRUE(catcher->got.empty()) << "frozen by speed 0";
    character->animationController->PauseOff();
    // Steps one frame at a time so that each event gets its own time. The 90 frames make 1.5 s,
    // enough to go well past the last event and catch one that is raised twice.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        catcher->clock += 1.0f / 60.0f;
    }
    ASSERT_EQ(catcher->got.size(), 3u);
    EXPECT_EQ(catcher->got[0].first, "OnBulletSpawn");
    EXPECT_EQ(catcher->got[1].first, "OnAttack");
    EXPECT_EQ(catcher->got[2].first, "OnDamageEnemy");
    // The stamp can lag by up to one frame, hence the tolerance. An event at 0.33 s falls at 19.8
    // frames, so it is raised in the 20th and stamped 19/60, about 0.317.
    EXPECT_NEAR(catcher->got[1].second, 0.33f, 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(catcher->got[2].second, 0.72f, 1.0f / 60.0f + 1e-4f);
}

TEST_F(MergeCharacterModelTest, PhysicsOnStopsAnimationAndOffRestoresIt) {
    MergeCharacter* character = MakeCharacter(shark, saw, cow);
    ASSERT_TRUE(character->rigidbody);
    // Raised so that there is room to fall. At 9.8 per second squared, half a second covers about
    // 1.2, from 5 to about 3.8, which is below the 4 checked further down.
    character->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    character->SetPhysics(true);
    EXPECT_FALSE(character->animationController->mainAnimator->enabled());
    EXPECT_FALSE(character->rigidbody->isKinematic());
    for (const auto& collider : character->modelColliders) EXPECT_TRUE(collider->enabled());
    Seconds(0.5);
    EXPECT_LT(character->transform()->position().y, 4.0f) << "with physics on the model falls as one body";

    character->SetPhysics(false);
    // Read after physics went off. The later comparison is exact, so neither gravity nor speed
    // left over from the fall may move the model any more.
    const float stopped = character->transform()->position().y;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(character->transform()->position().y, stopped);
    // Switching off has to undo each change of switching on: animators enabled, body kinematic,
    // colliders disabled.
    EXPECT_TRUE(character->animationController->mainAnimator->enabled());
    EXPECT_TRUE(character->animationController->animators[0]->enabled());
    EXPECT_TRUE(character->rigidbody->isKinematic());
    for (const auto& collider : character->modelColliders) EXPECT_FALSE(collider->enabled());
}

TEST_F(MergeCharacterModelTest, TailsSwingOnlyWhileTheModelIsInView) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->AddComponent<engine::Camera>();
    // With no rotation set, the camera at z = -6 has a character at the origin in view, and one at
    // z = -20 lies behind it.
    eye->transform()->SetPosition({0.0f, 1.0f, -6.0f});
    MergeCharacter* character = MakeCharacter(shark, saw, cow);
    ASSERT_TRUE(character->visibleCatcher);
    ASSERT_FALSE(character->tails.empty()) << "the shark swings its tail";
    Seconds(2.2);  // the catcher arms itself
    // True only if each tail has its motion on and is not tied to its parent. An empty list would
    // also give true, which is why the test first asserts that there are tails. False means that
    // at least one tail has stopped.
    const auto swinging = [&] {
        for (const auto& tail : character->tails)
            if (!tail->motionEnabled || tail->rootToParent) return false;
        return true;
    };
    EXPECT_TRUE(swinging());
    character->transform()->SetPosition({0.0f, 1.0f, -20.0f});  // behind the camera
    // The change of view is noticed while frames run, not at the moment the transform is moved.
    Frames(2);
    EXPECT_FALSE(swinging());
    character->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_TRUE(swinging());
}

TEST_F(MergeCharacterModelTest, MythicControllerKeepsItsMythicRecord) {
    engine::GameObject* root = engine::GameObject::Create("Mythic");
    // This test does not use CreateMergeCharacter, so the animation controller and the model
    // parent have to be supplied by hand before Setup.
    root->AddComponent<AnimationController>();
    auto* mythic = root->AddComponent<MythicCharacterController>();
    mythic->modelParrent = engine::GameObject::Create("Model", root->transform())->transform();
    auto record = std::make_shared<MythicCharacterData>();
    // The qualified name selects the base class's Init, which fills the parts every merge
    // character has.
    record->MergeCharacterData::Init("M", &shark, &saw, &cow, {}, {}, {});
    mythic->Setup(record);
    EXPECT_EQ(mythic->MythicData(), record);
    // Both getters have to lead to the one record object; raw pointers are compared here because
    // the record is seen through its base type.
    EXPECT_EQ(mythic->Data().get(), record.get());
}

TEST_F(MergeCharacterModelTest, RarityMeshEnablerShowsThePiecesOfTheCharactersRarity) {
    using R = RarityData::RarityEnum;
    // The flags are the expected active state of each piece after the enabler has run.
    struct Case { R rarity; bool crown, halo; };
    const Case cases[] = {
        {R::Legendary, true, false},
        {R::Mystical, false, true},
        {R::Common, true, true},  // no entry: nothing changes
    };
    for (const Case& c : cases) {
        MergeCharacter* character = MakeCharacter(shark, saw, cow, nullptr, c.rarity);
        engine::Transform* body = character->modelParrent->GetChild(0);
        engine::Transform* crown = engine::GameObject::Create("Crown", body)->transform();
        engine::Transform* halo = engine::GameObject::Create("Halo", body)->transform();
        // Added after Setup, to a body already below the character, and given its settings before
        // the next frame, so the enabler finds both its character and its entries when it first
        // runs.
        auto* enabler = body->gameObject()->AddComponent<RarityMeshEnabler>();
        // Each entry names only its own piece, yet a Legendary character loses the halo: when an
        // entry matches, the pieces of the other entries are hidden. For Common no entry matches
        // and both stay as created, active.
        enabler->settings = {{R::Legendary, {crown}, {crown}}, {R::Mystical, {halo}, {halo}}};
        Frames(2);
        EXPECT_EQ(crown->gameObject()->activeSelf(), c.crown) << RarityName(c.rarity);
        EXPECT_EQ(halo->gameObject()->activeSelf(), c.halo) << RarityName(c.rarity);
    }
}

TEST_F(MergeCharacterModelTest, BodiesWearTheirRarityCrownOnlyWhenLegendaryOrMystical) {
    using R = RarityData::RarityEnum;
    // Common and Epic stand for the rarities without a crown. Unlike the hand-made pieces of the
    // previous test, the stock crowns have to be hidden for them too.
    for (const R rarity : {R::Common, R::Epic, R::Legendary, R::Mystical}) {
        MergeCharacter* character = MakeCharacter(shark, saw, cow, nullptr, rarity);
        Frames(2);
        engine::Transform* pieces = character->modelParrent->GetChild(0)->Find("Body/RarityPieces");
        ASSERT_NE(pieces, nullptr);
        EXPECT_EQ(pieces->Find("LegendaryCrown")->gameObject()->activeSelf(), rarity == R::Legendary) << RarityName(rarity);
        EXPECT_EQ(pieces->Find("MysticalCrown")->gameObject()->activeSelf(), rarity == R::Mystical) << RarityName(rarity);
    }
}

TEST_F(MergeCharacterModelTest, BlendShapeLoopSwingsBetweenItsTwoWeights) {
    engine::GameObject* part = engine::GameObject::Create("Head");
    // A scale other than 1 shows that the shape multiplies the part's own scale instead of
    // replacing it.
    part->transform()->SetLocalScale(glm::vec3(2.0f));
    auto* shape = part->AddComponent<model::BlendShape>();
    // The factor per axis at weight 100. At weight 50 the y factor is 0.75, so a part scaled by 2
    // has a height of 1.5, while x and z keep their scale.
    shape->fullScale = {1.0f, 0.5f, 1.0f};
    auto* loop = part->AddComponent<BlendShapeAnimator>();
    loop->moveTime = 0.5f;
    loop->moveCurva = engine::Ease::Linear;
    loop->shapeMinMaxValue = {20.0f, 80.0f};
    // Gives the loop a frame to start; the clock below counts from here.
    Frames(1);
    // The first leg climbs from 0, not from 20, so 0.25 s gives 40. The next runs from 80 down to
    // 20 and passes 50 at 0.75 s, and the third passes 50 again at 1.25 s.
    struct Case { double at; float weight; };
    // from 0 up to y, then down to x, then up again, half a second each
    const Case cases[] = {{0.25, 40.0f}, {0.5, 80.0f}, {0.75, 50.0f}, {1.0, 20.0f}, {1.25, 50.0f}};
    double clock = 0.0;
    for (const Case& c : cases) {
        Seconds(c.at - clock);
        clock = c.at;
        // The steepest leg climbs 80 in half a second, about 2.7 per frame, so a tolerance of 3
        // allows the loop to be one frame off.
        EXPECT_NEAR(shape->GetBlendShapeWeight(0), c.weight, 3.0f) << c.at;
    }
    // Uses the weight actually reached, not the table's, so the timing tolerance does not enter
    // the check of the scale.
    EXPECT_NEAR(part->transform()->localScale().y, 2.0f * (1.0f - 0.5f * shape->GetBlendShapeWeight(0) / 100.0f), 1e-4f);
    EXPECT_FLOAT_EQ(part->transform()->localScale().x, 2.0f);
}

TEST_F(MergeCharacterModelTest, HeightFixPutsTheLowestMarkerOnTheFloor) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    auto* fix = holder->AddComponent<AnimationHeightFix>();
    Frames(2);
    fix->Fix();  // no markers yet: nothing moves
    // Time for a movement to show, if one had wrongly been started.
    Frames(10);
    EXPECT_FLOAT_EQ(holder->transform()->position().y, 3.0f);

    for (const float y : {0.5f, 0.2f}) {
        engine::GameObject* marker = engine::GameObject::Create("Foot", holder->transform());
        marker->transform()->SetLocalPosition({0.0f, y, 0.0f});
        marker->AddComponent<AnimationHeightFixHelper>();
    }
    // Markers are collected while frames run; isFind tells that this has happened, and the next
    // Fix depends on it.
    Frames(2);
    ASSERT_TRUE(fix->isFind);
    EXPECT_EQ(fix->calculatedPoint.size(), 2u);
    fix->Fix();
    Frames(12);
    // The lowest marker is 0.2 above the holder, so the holder goes to -0.2 to bring that marker
    // to height 0. The marker at 0.5 has no say.
    EXPECT_NEAR(holder->transform()->position().y, -0.2f, 1e-4f);

    // on a shelf's floor whose top is at 1.0, with something higher in the way that it ignores
    const auto box = [](const char* name, float top, int layer) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        // The box is one unit high and placed by its centre, so the centre lies half a unit below
        // the wanted top: top 1.0 gives y = 0.5.
        go->transform()->SetPosition({0.0f, top - 0.5f, 0.0f});
        auto* collider = go->AddComponent<engine::BoxCollider>();
        collider->size = {2.0f, 1.0f, 2.0f};
        return collider;
    };
    engine::BoxCollider* floor = box("Floor", 1.0f, 0);
    box("Lamp", 1.5f, 3);
    fix->Fix(*floor, 0.2f);
    Frames(15);
    // The given floor's top at 1.0 minus the marker's 0.2. The lamp's top at 1.5 would have given
    // 1.3.
    EXPECT_NEAR(holder->transform()->position().y, 0.8f, 1e-4f);

    // the ground layer's floor under the holder; the lamp is on another layer
    box("Stage", 1.25f, 6)->isTrigger = true;
    // From here Fix looks for the ground by layer. The stage's top at 1.25 minus 0.2 gives the
    // 1.05 below.
    fix->groundLayer = engine::LayerMask::Of(6);
    fix->Fix();
    Frames(12);
    EXPECT_NEAR(holder->transform()->position().y, 1.05f, 1e-4f) << "triggers of the ground layer count";
    fix->groundLayer = engine::LayerMask::Of(7);
    fix->Fix();
    Frames(12);
    EXPECT_NEAR(holder->transform()->position().y, -0.2f, 1e-4f) << "nothing below on the layer: the height 0";
}

}  // namespace
