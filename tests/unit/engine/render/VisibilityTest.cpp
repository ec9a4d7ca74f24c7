#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Visibility.h"
#include "support/EngineFixture.h"

namespace {

// A camera at the origin looking along +Z and a unit box placed by each case.
class VisibilityTest : public testsupport::EngineTest {
protected:
    engine::Camera* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::MeshRenderer* box = MakeBox();

    static engine::MeshRenderer* MakeBox() {
        auto* go = engine::GameObject::Create("Box");
        go->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Box({1.0f, 1.0f, 1.0f});
        return go->AddComponent<engine::MeshRenderer>();
    }
};

struct PlaceCase {
    glm::vec3 position;
    bool visible;
};

class BoxPlacement : public VisibilityTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BoxPlacement, IsVisibleWhenPartOfItIsInTheView) {
    box->transform()->SetPosition(GetParam().position);
    EXPECT_EQ(engine::IsVisibleFrom(*box, *camera), GetParam().visible);
    EXPECT_EQ(engine::IsVisibleToAnyCamera(*box), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Places, BoxPlacement,
                         ::testing::Values(PlaceCase{{0, 0, 5}, true},      // straight ahead
                                           PlaceCase{{0, 0, -5}, false},    // behind
                                           PlaceCase{{30, 0, 5}, false},    // far to the right
                                           PlaceCase{{0, -30, 5}, false},   // far below
                                           PlaceCase{{2.0f, 0, 5}, true},   // its edge in the side of the view
                                           PlaceCase{{0, 0, 2000}, false},  // beyond the far plane
                                           PlaceCase{{0, 0, 0.5f}, true}));  // around the near plane

TEST_F(VisibilityTest, NoDrawingRendererOrSeeingCameraMeansNotVisible) {
    box->transform()->SetPosition({0, 0, 5});
    ASSERT_TRUE(engine::IsVisibleToAnyCamera(*box));

    box->SetEnabled(false);
    EXPECT_FALSE(engine::IsVisibleToAnyCamera(*box));
    box->SetEnabled(true);

    box->gameObject()->SetLayer(5);
    camera->cullingMask = ~(1 << 5);
    EXPECT_FALSE(engine::IsVisibleToAnyCamera(*box));
    camera->cullingMask = ~0;

    camera->gameObject()->SetActive(false);
    EXPECT_FALSE(engine::IsVisibleToAnyCamera(*box));
    // a second camera turned towards the box sees it
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    other->transform()->SetPosition({0, 0, 10});
    other->transform()->LookAt({0, 0, 5});
    EXPECT_TRUE(engine::IsVisibleToAnyCamera(*box));

    // without a mesh there is nothing to see
    box->gameObject()->GetComponent<engine::MeshFilter>()->mesh = nullptr;
    EXPECT_FALSE(engine::IsVisibleToAnyCamera(*box));
}

}  // namespace
