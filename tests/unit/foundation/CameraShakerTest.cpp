/*
 * Shakes a camera resting at the origin and measures how far it strays frame by frame. The
 * fixture's tests cover the strength limit, a shake replacing another, and the choice between game
 * time and real time. The last test builds its own engine to see what the component does on an
 * object with no camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/CameraShaker.h"
#include "support/EngineFixture.h"

namespace {

class CameraShakerTest : public testsupport::EngineTest {
protected:
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    CameraShaker* shaker = cameraObject->AddComponent<CameraShaker>();
    // The 0.3 is the strength that the first test repeats in its limit, so the two must change
    // together.
    CameraShaker::CameraShakePreset preset{0.5f, 0.3f, 10, 90.0f, true};

    // largest distance from the rest position over the given time
    float LargestOffset(double seconds) {
        float largest = 0.0f;
        // Adding 0.5 rounds to the nearest frame: 0.5 seconds gives 30.5, cut to 30 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1);
            largest = std::max(largest, glm::length(camera->transform()->localPosition()));
        }
        return largest;
    }
};

TEST_F(CameraShakerTest, ShakesWithinTheStrengthAndSettlesBack) {
    shaker->Shake(preset);
    const float largest = LargestOffset(0.5);
    EXPECT_GT(largest, 0.05f);
    // Each axis may reach 0.3, so the farthest point is a cube's corner, about 0.52 away.
    EXPECT_LE(largest, 0.3f * std::sqrt(3.0f));
    EXPECT_EQ(camera->transform()->localPosition(), glm::vec3(0.0f));
}

TEST_F(CameraShakerTest, ANewShakeEndsTheRunningOneButTheCamerasMovesRunOn) {
    engine::Tween move = engine::DOMoveY(cameraObject->transform(), 10.0f, 2.0f);
    CameraShaker::CameraShakePreset longShake = preset;
    longShake.duration = 5.0f;
    shaker->Shake(longShake);
    Seconds(0.2);
    shaker->Shake(preset);
    EXPECT_TRUE(move.IsActive());
    // By 2.2 seconds the two-second move and the short shake are over, but the five-second shake
    // would still be running. A count of zero therefore proves that the second shake ended it.
    Seconds(2.0);
    EXPECT_NEAR(cameraObject->transform()->position().y, 10.0f, 1e-4f);
    EXPECT_EQ(engine::Tweens().activeCount(), 0);
}

TEST_F(CameraShakerTest, ShakesOnRealTimeWhenAskedWhileTheGameIsFrozen) {
    engine::Time::SetTimeScale(0.0f);
    shaker->Shake(preset, true);
    // With true the shake follows game time, which stands still here; with false it runs on real
    // time.
    EXPECT_EQ(LargestOffset(0.5), 0.0f);
    shaker->Shake(preset, false);
    EXPECT_GT(LargestOffset(0.5), 0.05f);
    engine::Time::SetTimeScale(1.0f);
}

TEST(CameraShakerWithoutCameraTest, LogsAndRemovesItself) {
    engine::Engine engine;
    engine::Log::ClearCaptured();
    auto* shaker = engine::GameObject::Create("NoCamera")->AddComponent<CameraShaker>();
    // The reference turns false once the component is gone, which the raw pointer could not show.
    engine::Ref<CameraShaker> ref(shaker);
    engine.Step(1.0 / 60.0);
    EXPECT_FALSE(ref);
    const auto lines = engine::Log::Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[Error] Camera not found!"), lines.end());
}

}  // namespace
