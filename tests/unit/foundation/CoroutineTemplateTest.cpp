/*
 * Starts delayed calls on a component and counts how often the action runs as frames are stepped.
 * The shared counter shows whether a call came too early, once, or not at all after a freeze, a
 * stop or the owner's destruction. One test checks the item handle and its copy, another the
 * connection check's callback.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "foundation/CoroutineTemplate.h"
#include "support/EngineFixture.h"

namespace {

class CoroutineTemplateTest : public testsupport::EngineTest {
protected:
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    engine::Component* component = owner->AddComponent<engine::Component>();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(CoroutineTemplateTest, WaitAndDoWaitsGameTimeAndHoldsWhileFrozen) {
    CoroutineTemplate::WaitAndDoCoroutine(component, 1.0f, count);
    Seconds(0.5);
    engine::Time::SetTimeScale(0.0f);
    Seconds(2.0);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1.0f);
    // Only unfrozen time counts: 0.5 plus 0.45 is 0.95, just short of the one-second wait. The
    // next 0.1 passes it.
    Seconds(0.45);
    EXPECT_EQ(calls, 0);
    Seconds(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineTemplateTest, ActAfterNextFrameAndWithoutAnAction) {
    CoroutineTemplate::DoAfterNextFrameCoroutine(component, count);
    // An empty action must be waited out without being called. The 0.2 seconds below run past its
    // end.
    CoroutineTemplate::WaitAndDoCoroutine(component, 0.1f, nullptr);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Seconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineTemplateTest, TheCallDiesWithItsOwner) {
    CoroutineTemplate::WaitAndDoCoroutine(component, 0.5f, count);
    engine::Destroy(owner);
    Seconds(1.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineTemplateTest, AnItemStopsAndItsCopyRunsTheRoutineAgain) {
    CoroutineItem item = CoroutineTemplate::WaitAndDoCoroutine(component, 0.5f, count);
    EXPECT_TRUE(item.Coroutine());
    item.Stop();
    Seconds(1.0);
    EXPECT_EQ(calls, 0);

    // The copy holds the routine but has not started it, so it has no coroutine until Start is
    // called.
    CoroutineItem copy = item.Copy();
    EXPECT_FALSE(copy.Coroutine());
    copy.Start();
    Seconds(0.6);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineTemplateTest, TheInternetCheckRunsOnTheOwnerAndAnswersItsCallback) {
    // without an HTTP module the check answers at once: no connection
    std::optional<bool> present;
    CoroutineTemplate::CheckInternetConnection(component, [&](bool p) { present = p; }, 0.5f, "http://127.0.0.1:9/");
    // No frame has been stepped, so the callback must have run inside the call itself.
    ASSERT_TRUE(present.has_value());
    EXPECT_FALSE(*present);
}

}  // namespace
