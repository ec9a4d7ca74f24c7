#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "unit/engine/ui/UiTestSupport.h"

using engine::GameObject;
using engine::ui::EventSystem;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;

namespace {

// A 400 x 400 view (screen pixels 170..370 x 380..580) over a 400 x 1200 list hanging from its top.
class ScrollRectTest : public uitest::UiTest {
protected:
    ScrollRectTest() {
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* view = MakeRect("View", root(), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 400});
        view->gameObject()->AddComponent<engine::ui::Image>();
        view->gameObject()->AddComponent<engine::ui::RectMask2D>();
        content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.Add([this](glm::vec2 p) { changes.push_back(p.y); });
    }

    // drags by `pixels` (screen, up is positive) over `frames` frames, then lets go
    void Drag(float pixels, int frames, bool release = true) {
        glm::vec2 p{270, 480};
        events->ProcessPointer({true, true, false, p});
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            p.y += pixels / static_cast<float>(frames);
            events->ProcessPointer({false, true, false, p});
            Frames(1);
        }
        if (release) events->ProcessPointer({false, false, true, p});
    }

    EventSystem* events = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> changes;
};

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTheBottomToTheTop) {
    EXPECT_NEAR(1.0f, scroll->verticalNormalizedPosition(), 1e-4f);  // at the top
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(800.0f, content->anchoredPosition().y, 0.01f);  // the list's bottom at the view's bottom
    EXPECT_NEAR(0.0f, scroll->verticalNormalizedPosition(), 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(600.0f, content->anchoredPosition().y, 0.01f);
}

TEST_F(ScrollRectTest, ClampedMovementNeverPassesAnEdge) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    Drag(-100, 5);  // pull the list down past its top
    EXPECT_NEAR(0.0f, content->anchoredPosition().y, 0.01f);
    Drag(150, 5);  // the first 30 pixels reach the drag threshold; the other 120 are 240 canvas units
    EXPECT_NEAR(240.0f, content->anchoredPosition().y, 0.01f);
    Drag(1000, 5);
    EXPECT_NEAR(800.0f, content->anchoredPosition().y, 0.01f);
    EXPECT_NEAR(0.0f, scroll->verticalNormalizedPosition(), 1e-4f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(0.0f, changes.back(), 1e-4f);
}

TEST_F(ScrollRectTest, ElasticPullGivesLessThanTheFingerAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    Drag(-100, 5, false);  // 200 canvas units past the top
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, -10.0f);
    EXPECT_GT(pulled, -200.0f);
    events->ProcessPointer({false, false, true, {270, 380}});
    Seconds(1.0);
    EXPECT_NEAR(0.0f, content->anchoredPosition().y, 0.5f);
    EXPECT_EQ(glm::vec2(0.0f), scroll->velocity());
}

TEST_F(ScrollRectTest, InertiaCoastsSlowerAndSlowerUntilStopped) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(60, 3);  // a quick flick up
    const float released = content->anchoredPosition().y;
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 100.0f);
    Frames(5);
    const float after5 = content->anchoredPosition().y;
    EXPECT_GT(after5, released);
    EXPECT_LT(scroll->velocity().y, speed);
    Frames(5);
    EXPECT_LT(content->anchoredPosition().y - after5, after5 - released);  // slowing down
    // stopped by hand, it stays
    scroll->StopMovement();
    const float stopped = content->anchoredPosition().y;
    Frames(10);
    EXPECT_EQ(stopped, content->anchoredPosition().y);
    // a long coast ends at the bottom edge when clamped
    scroll->SetVelocity({0, 5000});
    Seconds(3.0);
    EXPECT_NEAR(800.0f, content->anchoredPosition().y, 0.01f);
    EXPECT_EQ(0.0f, scroll->velocity().y);
    // a press stops the coasting
    scroll->SetNormalizedPosition({0, 0.5f});
    scroll->SetVelocity({0, 2000});
    events->ProcessPointer({true, true, false, {270, 480}});
    EXPECT_EQ(0.0f, scroll->velocity().y);
}

}  // namespace
