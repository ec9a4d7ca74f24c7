/*
 * Checks how an Animator plays clips: which events it raises and when, how it poses the arm, how
 * states fade into each other and what freezes them. Most tests call Advance with chosen steps, so
 * event times can be worked out exactly; one lets engine frames drive the animator through
 * AnimationSystem. Raised event names collect in one list in the order they come, and the
 * expectations compare that list. The last test covers the parsing of clip text by itself.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::AnimationClipSet;
using engine::Animator;
using engine::AnimatorController;

// Two clips on a part "Arm": a one-shot swing with three events and a looping bob with one.
const char* kClips = R"({"clips": [
  {"name": "Swing", "length": 1.0, "loop": false,
   "tracks": [{"path": "Arm", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 2, 0]]}],
   "events": [{"time": 0.0, "name": "Begin"}, {"time": 0.45, "name": "OnAttack"}, {"time": 1.0, "name": "End"}]},
  {"name": "Bob", "length": 0.5, "loop": true,
   "tracks": [{"path": "Arm", "property": "scale", "keys": [[0, 1, 1, 1], [0.5, 1, 3, 1]]}],
   "events": [{"time": 0.2, "name": "Step"}]}
]})";

class AnimatorTest : public testsupport::EngineTest {
protected:
    AnimationClipSet clips = AnimationClipSet::Parse(kClips);
    engine::GameObject* model = nullptr;
    engine::Transform* arm = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> raised;

    void SetUp() override {
        ASSERT_TRUE(clips.ok()) << clips.error;
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Swing", clips.Find("Swing"));
        controller->AddState("Bob", clips.Find("Bob"));
        // The same clip at double speed: the state lasts 0.5 s, and its event at 0.45 comes after
        // 0.225 s.
        controller->AddState("FastSwing", clips.Find("Swing"), 2.0f);
        model = engine::GameObject::Create("Model");
        // The child's name has to match the "path" of the tracks, or no track would move it.
        arm = engine::GameObject::Create("Arm", model->transform())->transform();
        // A rest position away from zero shows whether a clip's offset is added to it or replaces
        // it.
        arm->SetLocalPosition({1, 0, 0});
        animator = model->AddComponent<Animator>();
        animator->SetController(controller);
        animator->OnClipEvent.Add([this](const std::string& name) { raised.push_back(name); });
    }
    void Advance(int times, float dt) {
        for (int i = 0; i < times; ++i) animator->Advance(dt);
    }
};

TEST_F(AnimatorTest, OneShotClipRaisesEachEventOnceAtItsTime) {
    animator->Play("Swing");
    // Each list holds everything raised since Play, not just the events of that step, so a
    // repeated event would show at once.
    struct Case { float dt; std::vector<std::string> soFar; };
    const Case cases[] = {
        {0.1f, {"Begin"}},                    // t 0.1: the event at 0 fires on the first step
        {0.3f, {"Begin"}},                    // t 0.4
        {0.1f, {"Begin", "OnAttack"}},        // t 0.5 crosses 0.45
        {0.6f, {"Begin", "OnAttack", "End"}}, // clamped at the end
        {1.0f, {"Begin", "OnAttack", "End"}}, // holds, nothing again
    };
    for (const Case& c : cases) {
        animator->Advance(c.dt);
        EXPECT_EQ(raised, c.soFar) << "at " << animator->currentStateTime();
    }
    EXPECT_FLOAT_EQ(arm->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(arm->localPosition().x, 1.0f) << "offsets add to the rest pose";
}

TEST_F(AnimatorTest, LoopRaisesItsEventEveryRoundEvenInOneLongStep) {
    animator->Play("Bob");
    animator->Advance(0.25f);
    EXPECT_EQ(raised.size(), 1u);
    // The long step passes the end of the clip twice. 1.25 less two rounds of 0.5 leaves the 0.25
    // expected below.
    animator->Advance(1.0f);  // t 1.25: rounds at 0.7 and 1.2
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_NEAR(animator->currentStateTime(), 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, StateSpeedShortensTheStateAndItsFade) {
    animator->Play("Bob");
    // The fade length is a fraction of the target state's length with its speed counted in: 0.5 ×
    // (1.0 / 2) = 0.25 s, which the two steps of 0.125 s use up. Measured on the clip's own length
    // it would be 0.5 s and still running.
    animator->CrossFade("FastSwing", 0.5f);  // half of FastSwing's 0.5 s
    Advance(1, 0.125f);
    EXPECT_TRUE(animator->IsInTransition());
    Advance(1, 0.125f);
    EXPECT_FALSE(animator->IsInTransition());
    // Bob, fading out, passes 0.2; 0.25 s of FastSwing at speed 2 passes 0.45
    EXPECT_EQ(raised, (std::vector<std::string>{"Begin", "Step", "OnAttack"}));
}

TEST_F(AnimatorTest, CrossFadeBlendsAndTheOutgoingStateStillRaisesEvents) {
    animator->Play("Swing");
    animator->Advance(0.4f);
    // Drops "Begin", so the lists below hold only what happens from the fade on.
    raised.clear();
    animator->CrossFade("Bob", 0.4f);  // 0.4 × 0.5 s = 0.2 s
    animator->Advance(0.1f);           // Swing crosses 0.45 while fading out
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(animator->transitionWeight(), 0.5f);
    EXPECT_EQ(raised, (std::vector<std::string>{"OnAttack"}));
    // half of Swing's offset (y 1.0 at t 0.5) and half of Bob's none
    EXPECT_NEAR(arm->localPosition().y, 0.5f, 1e-5f);
    animator->Advance(0.1f);  // fade over; Bob crosses 0.2
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->currentStateName(), "Bob");
    EXPECT_EQ(raised, (std::vector<std::string>{"OnAttack", "Step"}));
    EXPECT_FLOAT_EQ(arm->localPosition().y, 0.0f) << "a part the new clip does not move returns to rest";
    // Long enough for Swing to reach its end at 1.0 if it were still running unseen.
    animator->Advance(1.0f);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "End"), 0) << "the faded-out clip is gone";
}

TEST_F(AnimatorTest, CrossFadeToThePlayingStateStartsItAgain) {
    animator->Play("Swing");
    // Runs past the end, so the clip holds its last pose and has no events left. The second
    // "OnAttack" can then come only from the new start.
    animator->Advance(1.5f);
    animator->CrossFade("Swing", 0.1f);
    animator->Advance(1.0f);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "OnAttack"), 2);
}

TEST_F(AnimatorTest, UnknownStateIsIgnored) {
    animator->Play("Swing");
    animator->CrossFade("Nope", 0.1f);
    EXPECT_EQ(animator->currentStateName(), "Swing");
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(AnimatorTest, SystemAdvancesAfterLateUpdateAndSpeedZeroOrDisablingFreezes) {
    ASSERT_NE(engine.GetSystem<engine::AnimationSystem>(), nullptr) << "joins with the first animator";
    animator->Play("Swing");
    // Frames are 1/60 s, so 12 of them make 0.2 s, still short of the event at 0.45.
    Frames(12);  // 0.2 s
    EXPECT_EQ(raised, (std::vector<std::string>{"Begin"}));
    const float y = arm->localPosition().y;

    animator->SetSpeed(0.0f);
    // A whole second, which would have crossed both remaining events if the state still moved.
    Frames(60);
    EXPECT_FLOAT_EQ(arm->localPosition().y, y);
    EXPECT_EQ(raised.size(), 1u);

    // Speed goes back to 1 first, so that disabling alone is what holds the animator now.
    animator->SetSpeed(1.0f);
    animator->SetEnabled(false);
    Frames(60);
    EXPECT_EQ(raised.size(), 1u);

    animator->SetEnabled(true);
    // 12 + 18 frames make 0.5 s; the 120 frozen frames in between have not counted.
    Frames(18);  // 0.5 s in: crosses 0.45
    EXPECT_EQ(raised, (std::vector<std::string>{"Begin", "OnAttack"}));
}

TEST_F(AnimatorTest, SpeedZeroHoldsAFadeWhereItIs) {
    animator->Play("Swing");
    // 1.0 × Bob's 0.5 s is a fade of 0.5 s, and 0.25 s takes it halfway. The 5 s step at speed 0
    // would otherwise finish it.
    animator->CrossFade("Bob", 1.0f);
    animator->Advance(0.25f);
    animator->SetSpeed(0.0f);
    animator->Advance(5.0f);
    EXPECT_FLOAT_EQ(animator->transitionWeight(), 0.5f);
}

// Being a component that implements the receiver interface is enough; the probe is never
// registered with the animator.
struct ReceiverProbe : engine::Component, engine::AnimationEventReceiver {
    std::vector<std::string> got;
    void OnAnimationEvent(const std::string& name) override { got.push_back(name); }
};

TEST_F(AnimatorTest, ComponentsOnTheAnimatorsObjectReceiveEvents) {
    // Joins after the animator already has its controller and still gets the events.
    auto* probe = model->AddComponent<ReceiverProbe>();
    animator->Play("Swing");
    animator->Advance(0.5f);
    EXPECT_EQ(probe->got, (std::vector<std::string>{"Begin", "OnAttack"}));
}

TEST(AnimationClipSetTest, BadTextIsAnErrorNotACrash) {
    // After the text that is no JSON, each entry breaks one rule: the length is missing, the
    // length is 0, the property is unknown, or a scale key has two numbers where a time and three
    // values are needed.
    const char* bad[] = {
        "not json",
        R"({"clips": [{"name": "A"}]})",
        R"({"clips": [{"name": "A", "length": 0}]})",
        R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "colour", "keys": []}]}]})",
        R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "scale", "keys": [[0, 1]]}]}]})",
    };
    for (const char* text : bad) {
        const AnimationClipSet set = AnimationClipSet::Parse(text);
        EXPECT_FALSE(set.ok()) << text;
        // An error leaves no half-read set behind.
        EXPECT_TRUE(set.clips.empty());
    }
    // A file that cannot be read is reported the same way as bad text.
    EXPECT_FALSE(AnimationClipSet::Load("/nonexistent/clips.json").ok());
}

}  // namespace
