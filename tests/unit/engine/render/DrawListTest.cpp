/*
 * Builds draw lists without a window and checks which boxes get in and in what order. Each box is
 * told apart by its x position, read back from the model matrix of its draw item, so an expected
 * list of x values states both membership and order. The list is rebuilt from the current scene
 * before each comparison, so changes to objects, layers or the camera mask show up at the next
 * build.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace {

using engine::MeshRenderer;

// boxes in a row in front of one camera, built headless
class DrawListTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        auto* eye = engine::GameObject::Create("camera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
    }
    void TearDown() override { engine::Screen::Reset(); }

    // The default argument is evaluated anew at each call, so boxes made without a material do not
    // share one. The mesh, in contrast, is the same for all of them.
    MeshRenderer* MakeBox(float x, std::shared_ptr<engine::Material> material = engine::Material::Create()) {
        auto* box = engine::GameObject::Create("box");
        box->transform()->SetPosition({x, 0, 0});
        box->AddComponent<engine::MeshFilter>()->mesh = mesh;
        auto* renderer = box->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    // the x of each surface, in drawing order
    static std::vector<float> Xs(const std::vector<engine::DrawItem>& items) {
        std::vector<float> xs;
        // glm matrices are stored by column, and column 3 holds the translation, so its x is the
        // box's world x.
        for (const auto& item : items) xs.push_back(item.model[3].x);
        return xs;
    }
    std::vector<float> Opaque() {
        // Build is called on the same list again and again, and the expected results hold only if
        // it replaces the earlier contents.
        list.Build(*camera, 0.5f);
        return Xs(list.opaque);
    }

    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::Mesh> mesh = engine::MeshShapes::Box({1, 1, 1});
    engine::DrawList list;
};

TEST_F(DrawListTest, DrawsEnabledRenderersOnActiveObjectsInCreationOrder) {
    MeshRenderer* a = MakeBox(1);
    MeshRenderer* b = MakeBox(2);
    MeshRenderer* c = MakeBox(3);
    EXPECT_EQ(Opaque(), (std::vector<float>{1, 2, 3}));
    a->SetEnabled(false);
    a->SetEnabled(true);  // back in its place, not at the end
    EXPECT_EQ(Opaque(), (std::vector<float>{1, 2, 3}));
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Opaque(), (std::vector<float>{1, 3}));
    c->gameObject()->SetLayer(5);
    // Clears bit 5 and leaves the other layers visible. Box c is on layer 5 and drops out, while b
    // is already inactive, so only a remains.
    camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(Opaque(), (std::vector<float>{1}));
    engine::Destroy(a->gameObject());
    Frames(1);
    EXPECT_TRUE(Opaque().empty());
}

TEST_F(DrawListTest, OpaqueByQueueBlendedFarToNearAndShadowsForCasters) {
    auto late = engine::Material::Create();
    // This box is created first but has the later queue, so the expected order {2, 1} shows that
    // the queue outranks creation order.
    late->renderQueue = engine::RenderQueue::Geometry + 10;
    auto glass = engine::Material::Create();
    glass->renderQueue = engine::RenderQueue::Transparent;
    MakeBox(1, late);
    MakeBox(2);
    MakeBox(-1, glass);
    // Both glass boxes lie in the plane z = 0, so straight-line distance from the camera at z =
    // -10 separates them: sqrt(136), about 11.7, for x = -6 against sqrt(101), about 10.0, for x =
    // -1. The farther one is drawn first although it was created last. Shadows are switched on for
    // this box alone, and being blended does not stop it from casting one.
    MakeBox(-6, glass)->castShadows = true;
    list.Build(*camera, 0.5f);
    EXPECT_EQ(Xs(list.opaque), (std::vector<float>{2, 1}));
    EXPECT_EQ(Xs(list.blended), (std::vector<float>{-6, -1}));
    EXPECT_EQ(list.shadows.size(), 6u);  // two triangles under the one caster
}

}  // namespace
