/*
 * Covers materials as stores of named properties, the private copies a renderer makes of shared
 * materials, and tweens that change materials and cameras over time. Main colour and emission can
 * be reached both through their own accessors and by property name, and both ways must agree. The
 * renderer tests compare pointers to tell a copy from the shared instance, and the tween tests
 * advance the engine's clock by fixed amounts and compare values midway and after the end.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::Material;

TEST(MaterialTest, MainColourAlphaAndEmissionAreNamedPropertiesToo) {
    Material m(Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(m.GetColor("_Color"), Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Only the fourth component changes. The next check through color() sees red, green and blue
    // as they were.
    m.SetAlpha(0.25f);
    EXPECT_EQ(m.color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    m.SetColor("_Color", Color::red);
    EXPECT_EQ(m.color(), Color::red);
    m.SetColor(Material::kEmissionColor, Color(1, 1, 0, 1));
    EXPECT_EQ(m.emission(), Color(1, 1, 0, 1));
    // unknown names read as nothing, and stay unknown
    EXPECT_EQ(m.GetFloat("_Dissolve"), 0.0f);
    // The read just above must not have created the property as a side effect, otherwise asking
    // for a missing value would change what HasFloat reports.
    EXPECT_FALSE(m.HasFloat("_Dissolve"));
    m.SetFloat("_Dissolve", 0.7f);
    EXPECT_TRUE(m.HasFloat("_Dissolve"));
    EXPECT_EQ(m.GetFloat("_Dissolve"), 0.7f);
    EXPECT_EQ(m.GetColor("_OutlineColor"), Color(0, 0, 0, 0));
}

TEST(MaterialTest, RenderQueueDecidesBlending) {
    Material m;
    EXPECT_FALSE(m.transparent());
    // Alpha-tested materials still count as opaque, so the change to blending comes somewhere
    // after this queue and no later than Transparent.
    m.renderQueue = engine::RenderQueue::AlphaTest;
    EXPECT_FALSE(m.transparent());
    m.renderQueue = engine::RenderQueue::Transparent;
    EXPECT_TRUE(m.transparent());
}

TEST(MaterialTest, CloneIsIndependent) {
    auto original = Material::Create(Color::green);
    original->SetFloat("_Outline", 0.05f);
    original->SetTexture(engine::Texture::FromPixels(1, 1, {1, 2, 3, 4}));
    auto copy = original->Clone();
    copy->SetColor(Color::blue);
    copy->SetFloat("_Outline", 0.0f);
    EXPECT_EQ(original->color(), Color::green);
    EXPECT_EQ(original->GetFloat("_Outline"), 0.05f);
    // Pointers are compared here: the clone has its own colours and floats but refers to the same
    // texture object, so pixels are not duplicated.
    EXPECT_EQ(copy->texture(), original->texture());
}

class MeshRendererMaterialsTest : public testsupport::EngineTest {};

TEST_F(MeshRendererMaterialsTest, OwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    auto shared = Material::Create(Color::white);
    auto* a = engine::GameObject::Create("a")->AddComponent<engine::MeshRenderer>();
    auto* b = engine::GameObject::Create("b")->AddComponent<engine::MeshRenderer>();
    a->SetSharedMaterials({shared, Material::Create(Color::black)});
    b->SetSharedMaterial(shared);

    // The first call to material() swaps in a copy, and later calls return that same copy. The
    // renderer keeps both of its slots, so asking for the first material does not lose the second.
    auto own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own);  // the same instance afterwards
    EXPECT_EQ(a->materials().size(), 2u);
    own->SetColor(Color::red);
    EXPECT_EQ(shared->color(), Color::white);
    EXPECT_EQ(b->sharedMaterial(), shared);
    // assigning shared materials again drops the instances
    a->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    // After the reset, material() must make a new copy of the shared one rather than hand out the
    // shared instance itself.
    EXPECT_NE(a->material(), shared);
}

class RenderTweensTest : public testsupport::EngineTest {};

TEST_F(RenderTweensTest, MaterialAndCameraTweensReachTheirEnds) {
    auto m = Material::Create(Color(1, 1, 1, 1));
    m->SetFloat("_Dissolve", 0.0f);
    // Linear easing makes the halfway values easy to predict: after 0.5 of 1 second alpha has gone
    // from 1 to 0.5, and the field of view, starting from its default of 60, is at 45 on its way
    // to 30. The tolerances allow for time advancing in whole frames.
    engine::DOFade(m, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
    engine::DOColor(m, Color(0, 0, 0, 1), "_OutlineColor", 1.0f).SetEase(engine::Ease::Linear);
    engine::DOFloat(m, 1.0f, "_Dissolve", 1.0f).SetEase(engine::Ease::Linear);
    auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    engine::DOFieldOfView(camera, 30.0f, 1.0f).SetEase(engine::Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(m->alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(m->GetFloat("_Dissolve"), 0.5f, 0.05f);
    EXPECT_NEAR(camera->fieldOfView, 45.0f, 1.0f);
    // This brings the total to 1.1 seconds, past the one-second duration. The checks that follow
    // are exact, so a finished tween has to write its end value itself and not stop at the last
    // fraction.
    Seconds(0.6);
    EXPECT_EQ(m->alpha(), 0.0f);
    EXPECT_EQ(m->color().r, 1.0f);  // the fade leaves the colour
    EXPECT_EQ(m->GetColor("_OutlineColor"), Color(0, 0, 0, 1));
    EXPECT_EQ(m->GetFloat("_Dissolve"), 1.0f);
    EXPECT_EQ(camera->fieldOfView, 30.0f);
}

TEST_F(RenderTweensTest, KilledByMaterialAndHarmlessOnceTheMaterialIsDropped) {
    auto kept = Material::Create();
    engine::DOFade(kept, 0.0f, 1.0f);
    // Tweens are found by the address of the object they change, and the return value is the
    // number stopped, here the one fade.
    EXPECT_EQ(engine::DOKill(kept.get()), 1);

    auto dropped = Material::Create();
    engine::DOFloat(dropped, 1.0f, "_Dissolve", 1.0f);
    dropped.reset();
    Seconds(1.2);  // would write into freed memory if the tween held a plain pointer
    SUCCEED();
}

}  // namespace
