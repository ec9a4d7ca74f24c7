/*
 * Feeds queued pointer events to the touch surface and checks the touches, releases, deltas and
 * swipes it reports. Direction finding is tested alone, as a static function over a table of end
 * points. The fixture's tests queue an event, step a frame so that it is handled, and then read
 * the counters that the handlers filled. A main camera has to be present for presses to count, so
 * each test adds it itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/InputSystem.h"
#include "support/EngineFixture.h"

namespace {

struct SwipeCase {
    glm::vec2 end;  // from (100, 100)
    SwipeDirection direction;
};

class SwipeDirections : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeDirections, FollowTheFirstDirectionWithinReach) {
    EXPECT_EQ(InputSystem::DetectSwipeDirection({100, 100}, GetParam().end), GetParam().direction);
}

// Subtract (100, 100) from an end point to get the movement: (-200, 120) is a move of (-300, 20),
// about 4 degrees off left. The last case has no length and so no direction.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeDirections,
    ::testing::Values(SwipeCase{{100, 300}, SwipeDirection::Up},
                      SwipeCase{{130, 300}, SwipeDirection::Up},  // about 8.5 degrees off
                      SwipeCase{{300, 300}, SwipeDirection::UpRight},
                      SwipeCase{{100, -50}, SwipeDirection::Down},
                      SwipeCase{{-200, 120}, SwipeDirection::Left},
                      SwipeCase{{400, 90}, SwipeDirection::Right},
                      SwipeCase{{-100, 300}, SwipeDirection::UpLeft},
                      SwipeCase{{300, -100}, SwipeDirection::DownRight},
                      SwipeCase{{-100, -100}, SwipeDirection::DownLeft},
                      // 40 degrees from up is past the cardinal's reach but within the diagonal's
                      SwipeCase{{100 + 128.6f, 100 + 153.2f}, SwipeDirection::UpRight},
                      SwipeCase{{100, 100}, SwipeDirection::None}));

class InputSystemTest : public testsupport::EngineTest {
protected:
    // Members are built in the order they are declared, so the input system exists before the
    // touch surface is created.
    engine::Input& input = engine.AddSystem<engine::Input>();
    InputSystem* touch = InputSystem::CreateTouchSurface();
    int touches = 0;
    int releases = 0;
    std::vector<SwipeData> swipes;

    void SetUp() override {
        touch->OnTouch.Add([this] { ++touches; });
        touch->OnRelease.Add([this] { ++releases; });
        touch->OnSwipe.Add([this](SwipeData swipe) { swipes.push_back(swipe); });
    }
    // Kept out of SetUp so that a test can run for a while without a camera and add a new one
    // later.
    void AddMainCamera() {
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->AddComponent<engine::Camera>();
    }
};

TEST_F(InputSystemTest, APressAndDragTouchesTurnsByTheMovementAndSwipesOnRelease) {
    AddMainCamera();
    input.QueuePointerDown({100, 100});
    Frames(1);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(touch->startTouchPosition, glm::vec3(100, 100, 0));
    EXPECT_EQ(touch->previousMousePosition, glm::vec3(100, 100, 0));

    input.QueuePointerMove({110, 140});
    Frames(1);
    // The delta is the movement since the previous frame: (110, 140) less (100, 100) gives 10
    // across and 40 up.
    EXPECT_EQ(touch->Horizontal(), 10.0f);
    EXPECT_EQ(touch->Vertical(), 40.0f);
    Frames(1);  // held still: no movement this frame
    EXPECT_EQ(touch->Horizontal(), 0.0f);

    input.QueuePointerMove({130, 300});
    Frames(1);
    // Measured from the last position, not from the press: (130, 300) less (110, 140).
    EXPECT_EQ(touch->deltaMousePosition, glm::vec3(20, 160, 0));

    input.QueuePointerUp({130, 300});
    Frames(1);
    EXPECT_EQ(releases, 1);
    // The swipe does span the whole drag, from the press to the release: (30, 200), which is close
    // enough to straight up. The release also clears the delta and the previous position.
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].StartPosition, glm::vec2(100, 100));
    EXPECT_EQ(swipes[0].EndPosition, glm::vec2(130, 300));
    EXPECT_EQ(swipes[0].Direction, SwipeDirection::Up);
    EXPECT_EQ(touch->deltaMousePosition, glm::vec3(0.0f));
    EXPECT_EQ(touch->previousMousePosition, glm::vec3(0.0f));
}

TEST_F(InputSystemTest, ATapSwipesNowhere) {
    AddMainCamera();
    input.QueuePointerDown({500, 800});
    Frames(1);
    input.QueuePointerUp({500, 800});
    Frames(1);
    // A tap still raises one swipe event, so handlers must be ready for the direction None.
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].Direction, SwipeDirection::None);
}

TEST_F(InputSystemTest, WithoutAMainCameraPressesRaiseNothingAndDeltasStay) {
    AddMainCamera();
    input.QueuePointerDown({100, 100});
    Frames(1);
    input.QueuePointerMove({105, 120});
    Frames(1);
    ASSERT_EQ(touch->deltaMousePosition, glm::vec3(5, 20, 0));

    // The camera goes while the press is still held, so the release that follows has no camera
    // either.
    engine.DestroyNow(touch->MainCamera()->gameObject());  // its level is unloading
    input.QueuePointerMove({300, 300});
    input.QueuePointerUp({300, 300});
    Frames(1);
    input.QueuePointerDown({10, 10});
    Frames(1);
    // The one touch is from before the camera went. The later release and press are both dropped,
    // and the delta keeps its last value of (5, 20) instead of being cleared.
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(swipes.empty());
    EXPECT_EQ(touch->deltaMousePosition, glm::vec3(5, 20, 0));
    EXPECT_FALSE(touch->IsCameraIncluded());

    AddMainCamera();  // the next level's camera is found again
    EXPECT_TRUE(touch->IsCameraIncluded());
}

TEST_F(InputSystemTest, APressOnAScreensButtonIsNoTouchOnTheScene) {
    AddMainCamera();
    namespace ui = engine::ui::UIBuilder;
    engine::GameObject* screen = ui::ScreenCanvas("Screen", 0);
    int clicks = 0;
    // the button fills the lower half of the screen
    ui::MakeButton(ui::Rect("Button", screen->transform(), {0.0f, 0.0f}, {1.0f, 0.5f}), "OK", engine::Color::green,
                   [&clicks] { ++clicks; });
    Frames(1);
    input.QueuePointerDown({100, 100});
    Frames(1);
    input.QueuePointerUp({100, 100});
    Frames(1);
    // Both counts matter: the click shows that the button received the press, and the zero shows
    // that the surface behind it did not.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(touches, 0);

    input.QueuePointerDown({100, 900});  // above the button: the scene's surface
    Frames(1);
    EXPECT_EQ(touches, 1);
}

}  // namespace
