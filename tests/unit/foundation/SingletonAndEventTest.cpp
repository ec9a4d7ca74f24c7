/*
 * Checks two singleton bases and an event channel through the engine fixture, which supplies the
 * frames and the passing of time. The singleton tests create rival components and compare what
 * Instance() returns before and after a frame in which one of them is destroyed. The channel tests
 * share one channel and one list of strings: Listener() hooks callbacks that append to the list, a
 * Raise call fires them, and the list's content then proves both who was called and in what order.
 */
#include <memory>
#include <vector>

#include "foundation/GameEventListeners.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SingletonMono.h"
#include "support/EngineFixture.h"

namespace {

struct SceneController : MonoSingleton<SceneController> {};

struct Persistent : SingletonMono<Persistent> {
protected:
    void Awake() override { RegisterPersistent(); }
};

using Singletons = testsupport::EngineTest;

TEST_F(Singletons, MonoSingletonFindsNothingWhileNoneIsActiveAndKeepsTheFirst) {
    EXPECT_EQ(SceneController::Instance(), nullptr);
    auto* first = engine::GameObject::Create("a")->AddComponent<SceneController>();
    auto* second = engine::GameObject::Create("b")->AddComponent<SceneController>();
    EXPECT_EQ(SceneController::Instance(), first);
    Frames(1);
    EXPECT_TRUE(engine::Ref<SceneController>(second));  // neither registered nor destroyed
    engine::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(SceneController::Instance(), second);  // found again in the loaded scenes
}

TEST_F(Singletons, SecondPersistentSingletonRemovesItsOwnObject) {
    Persistent* first = Persistent::Instance();  // created on demand
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Persistent");
    // Held through a Ref, which tests false once the engine has destroyed the object; a raw
    // pointer could not show that.
    engine::Ref<engine::GameObject> secondObject = engine::GameObject::Create("again");
    secondObject->AddComponent<Persistent>();
    Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Persistent::Instance(), first);
}

class Channels : public testsupport::EngineTest {
protected:
    std::shared_ptr<DataSystem::GameEvent> channel = std::make_shared<DataSystem::GameEvent>();
    std::vector<std::string> order;

    DataSystem::GameEventListeners* Listener(const std::string& name, float delay = 0.0f) {
        // The scope stays open until the return, so the channel and the delay are set before the
        // component wakes and registers itself.
        engine::BuildScope build;
        auto* l = engine::GameObject::Create(name)->AddComponent<DataSystem::GameEventListeners>();
        l->Event = channel;
        l->delay = delay;
        l->OnRaiseEmpty.Add([this, name] { order.push_back(name); });
        l->OnRaiseInt.Add([this, name](int v) { order.push_back(name + ":" + std::to_string(v)); });
        l->OnRaiseFloat.Add([this, name](float) { order.push_back(name + ":float"); });
        return l;
    }
};

TEST_F(Channels, ListenersRunLastToFirstThenOwnCallbackThenDefaultChannel) {
    Listener("first");
    Listener("second");
    auto fallback = std::make_shared<DataSystem::GameEvent>();
    // The default channel records through its empty callback although an int is raised on the
    // first one: the value 3 does not travel on.
    fallback->OnRaiseEmpty = [this] { order.push_back("default"); };
    channel->OnRaiseInt = [this](int) { order.push_back("own"); };
    channel->DefaultGameEventTOCall = fallback;
    channel->RaiseInt(3);
    EXPECT_EQ(order, (std::vector<std::string>{"second:3", "first:3", "own", "default"}));
}

TEST_F(Channels, RaiseWithoutListenersStillCallsOwnCallbackAndDefault) {
    auto fallback = std::make_shared<DataSystem::GameEvent>();
    fallback->OnRaiseEmpty = [this] { order.push_back("default"); };
    channel->OnRaiseEmpty = [this] { order.push_back("own"); };
    channel->DefaultGameEventTOCall = fallback;
    channel->RaiseEmpty();
    EXPECT_EQ(order, (std::vector<std::string>{"own", "default"}));
}

TEST_F(Channels, DelayedListenerGetsIntLaterAndFloatAtOnce) {
    Listener("late", 2.0f);
    channel->RaiseInt(5);
    channel->RaiseFloat(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"late:float"}));
    Seconds(1.9);
    EXPECT_EQ(order.size(), 1u);
    // 1.9 + 0.2 = 2.1 s, just past the 2 s delay.
    Seconds(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"late:float", "late:5"}));
}

TEST_F(Channels, EnablingTwiceRegistersOnceAndListenerMayLeaveDuringRaise) {
    auto* a = Listener("a");
    a->SetEnabled(false);
    a->SetEnabled(true);
    a->SetEnabled(true);
    EXPECT_EQ(channel->listeners.size(), 1u);
    auto* b = Listener("b");
    // Runs after the callback that logs the name, so b is recorded before it leaves. Listeners are
    // visited from the last, and a must still get its turn.
    b->OnRaiseEmpty.Add([b] { b->SetEnabled(false); });
    channel->RaiseEmpty();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    // The names still include b after it turned itself off, and a stands there once although it
    // was enabled again.
    EXPECT_EQ(channel->registeredListeners, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
