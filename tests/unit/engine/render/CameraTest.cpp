/*
 * Checks how cameras turn world points into pixels and rays and back, which camera counts as the
 * main one and in what order cameras are listed, and which light is taken as the sun. The camera
 * tests place cameras through a helper on a fixed 540 x 960 screen, so expected pixels can be
 * worked out by hand. After destroying an object the tests run one frame before relying on it
 * being gone.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;

class CameraTest : public testsupport::EngineTest {
protected:
    // A portrait screen, so mixing up width and height changes the results. Its middle is (270,
    // 480). The size is set through static calls, so TearDown resets it for later tests.
    void SetUp() override { engine::Screen::SetSize(540, 960); }
    void TearDown() override { engine::Screen::Reset(); }

    // The position must be set before LookAt, because the direction to the target depends on where
    // the object stands. The new GameObject is reached later through the returned camera.
    Camera* MakeCamera(const std::string& name, glm::vec3 position, glm::vec3 lookAt) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->LookAt(lookAt);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldPointsLandWhereTheLensPutsThem) {
    Camera* camera = MakeCamera("cam", {0, 0, -10}, {0, 0, 0});
    // The angle is measured vertically: at distance 10 half the view is 10 * tan(45 degrees) = 10
    // units high, so a point at y = 10 lands on the top edge, pixel 960.
    camera->fieldOfView = 90.0f;
    // the point looked at is the middle of the screen, at its distance
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 270.0f, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).y, 480.0f, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).z, 10.0f, 1e-4f);
    // a 90 degree view shows from -10 to 10 upwards at that distance; +X is to the right
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 10, 0}).y, 960.0f, 1e-2f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, 270.0f);
    // The z of a screen point is the signed distance along the view, here -20 - (-10) = -10, so
    // its sign tells whether a point lies behind the camera.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -20}).z, 0.0f);  // behind
}

TEST_F(CameraTest, RaysAndScreenPointsRoundTrip) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera("cam", {2, 5, -6}, {0, 0, 3});
        camera->orthographic = orthographic;
        for (const glm::vec3 world : {glm::vec3(0, 0, 3), glm::vec3(-1.5f, 0.5f, 4), glm::vec3(3, -1, 8)}) {
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            // Only x and y go into the ray, so it fixes a line and not a depth. ScreenToWorldPoint
            // below also needs the z from WorldToScreenPoint to get back to the one point.
            const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // the ray passes through the point
            const glm::vec3 toPoint = world - ray.origin;
            // With a unit direction, the length of the cross product is the distance from the
            // point to the ray's line. That is why the direction's length is checked first.
            EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.0f, 1e-3f);
            const glm::vec3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
        }
        engine::Destroy(camera->gameObject());
        Frames(1);
    }
}

TEST_F(CameraTest, TargetTextureSetsTheAspectAndDrawsFirst) {
    Camera* screen = MakeCamera("screen", {0, 0, -5}, {0, 0, 0});
    // By depth alone this camera, at -1, would come before the portrait one at 5. The expected
    // list has them the other way round, so having a target texture outranks depth.
    screen->depth = -1.0f;
    Camera* portrait = MakeCamera("portrait", {999, 999, 999}, {999, 999, 1005});
    portrait->depth = 5.0f;
    portrait->targetTexture = engine::RenderTexture::Create(256, 256, 0);
    EXPECT_FLOAT_EQ(screen->aspect(), 540.0f / 960.0f);
    EXPECT_FLOAT_EQ(portrait->aspect(), 1.0f);
    EXPECT_EQ(portrait->pixelWidth(), 256);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{portrait, screen}));
    // the texture outlives its camera for whoever holds it
    std::shared_ptr<engine::RenderTexture> picture = portrait->targetTexture;
    engine::Destroy(portrait->gameObject());
    Frames(1);
    EXPECT_EQ(picture->width(), 256);
    // A count of one means the destroyed camera gave up its share and the local pointer is the
    // last owner.
    EXPECT_EQ(picture.use_count(), 1);
}

TEST_F(CameraTest, MainPrefersTheTaggedScreenCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* portrait = MakeCamera("portrait", {0, 0, 0}, {0, 0, 1});
    portrait->targetTexture = engine::RenderTexture::Create(256, 256);
    // A camera that draws into a texture is not offered as the main one, even when no other
    // exists.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera("plain", {0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Camera::main(), plain);
    Camera* tagged = MakeCamera("main", {0, 0, 0}, {0, 0, 1});
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // Deactivating the object takes the tagged camera out of the running, and the untagged screen
    // camera is the fallback again.
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
}

TEST_F(CameraTest, TheNewestLightIsTheSun) {
    auto* first = engine::GameObject::Create("main sun")->AddComponent<engine::Light>();
    EXPECT_EQ(engine::Light::main(), first);
    auto* level = engine::GameObject::Create("level sun")->AddComponent<engine::Light>();
    EXPECT_EQ(engine::Light::main(), level);
    level->SetEnabled(false);
    EXPECT_EQ(engine::Light::main(), first);
    level->SetEnabled(true);
    // Switching the older light off and on would move it to the end of a list kept in order of
    // enabling. The level light must still win, so age counts from creation.
    first->SetEnabled(false);
    first->SetEnabled(true);  // enabled last, still the older one
    EXPECT_EQ(engine::Light::main(), level);
}

}  // namespace
