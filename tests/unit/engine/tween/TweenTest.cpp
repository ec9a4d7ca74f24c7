/*
 * Drives single tweens through their life: delay, play, pause, loops, completion and killing, with
 * the value and the callbacks read after stepping time. A tween reaches its property through a
 * getter and a setter, so the tests hand in small functions over a local variable or a component
 * field. Frames last 1/60 s, which lets frame counts and seconds be mixed freely. The later tests
 * deal with targets that are destroyed, tweens started from inside an engine hook, and components
 * with more than one base.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/DOTo.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;

// A float property driven by tweens, read back after each frame.
class TweenTest : public testsupport::EngineTest {
protected:
    float value = 0.0f;

    // Builds the tween used by nearly all tests here. Its getter and setter work on the fixture's
    // value, so a test can change that value between frames and the tween sees it when it reads
    // its start.
    Tween Linear(float end, float duration) {
        Tween t = engine::DOTo([this] { return value; }, [this](float v) { value = v; }, end, duration);
        t.SetEase(Ease::Linear);
        return t;
    }
};

TEST_F(TweenTest, ReachesTheEndAfterItsDurationAndThenDies) {
    Tween t = Linear(10.0f, 1.0f);
    // Thirty frames are half of the one second, hence 5.
    Frames(30);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_TRUE(t.IsActive());
    Frames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(engine::Tweens().activeCount(), 0);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenTheDelayEnds) {
    Tween t = Linear(10.0f, 1.0f).SetDelay(0.5f);
    Frames(15);
    value = 4.0f;  // changed while the tween waits
    Frames(15);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Frames(30);
    // The tween started from 4, so halfway is 4 + 6 * 0.5 = 7. Had it read its start on creation,
    // this would be 5.
    EXPECT_NEAR(value, 7.0f, 1e-3f);
    Frames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsOfEachKind) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;  // value 1.5 s into two 1 s rounds from 0 to 10
        float atEnd;
    };
    // In the second round, Restart goes from 0 to 10 again, Incremental goes on from 10 to 20, and
    // Yoyo runs back from 10 to 0. Half a round in, that gives 5, 15 and 5.
    const Case cases[] = {
        {LoopType::Restart, 5.0f, 10.0f},
        {LoopType::Incremental, 15.0f, 20.0f},
        {LoopType::Yoyo, 5.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The cases share one property, and the tween takes its start from it, so the end of the
        // last case must not carry over.
        value = 0.0f;
        bool completed = false;
        Tween t = Linear(10.0f, 1.0f).SetLoops(2, c.type).OnComplete([&] { completed = true; });
        Seconds(1.5);
        EXPECT_NEAR(value, c.atOneAndAHalf, 1e-3f);
        Seconds(0.5);
        EXPECT_NEAR(value, c.atEnd, 1e-4f);
        EXPECT_TRUE(completed);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    Tween t = Linear(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // Ten rounds bring the value up and back five times to 0. The remaining quarter second of the
    // eleventh round, going up, gives 2.5.
    Seconds(10.25);
    EXPECT_NEAR(value, 2.5f, 1e-2f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CompleteFiresOnCompleteButKillDoesNot) {
    int completions = 0;
    Tween completed = Linear(10.0f, 1.0f).OnComplete([&] { ++completions; });
    Frames(6);
    completed.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(completed.IsActive());

    value = 0.0f;
    Tween killed = Linear(10.0f, 1.0f).OnComplete([&] { ++completions; });
    Frames(30);
    // Killed halfway, so the value stays at 5 and the count of completions stays at one from the
    // tween before.
    killed.Kill();
    Frames(60);
    EXPECT_NEAR(value, 5.0f, 1e-3f);  // stays where it was
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(killed.IsActive());

    Tween killedAtEnd = Linear(20.0f, 1.0f).OnComplete([&] { ++completions; });
    // With true, the kill first brings the tween to its end, value and callback included.
    killedAtEnd.Kill(true);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    // Both integers serve as targets through their addresses alone, and their values play no part.
    int key = 0;
    int other = 0;
    int completions = 0;
    Linear(10.0f, 1.0f).SetTarget(&key).OnComplete([&] { ++completions; });
    float second = 0.0f;
    engine::DOTo([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetTarget(&other);
    Frames(10);
    EXPECT_EQ(engine::DOKill(&key), 1);
    EXPECT_EQ(completions, 0);
    // The tween with the other target has to survive the kill.
    EXPECT_EQ(engine::Tweens().activeCount(), 1);

    Linear(10.0f, 1.0f).SetTarget(&key).OnComplete([&] { ++completions; });
    EXPECT_EQ(engine::DOComplete(&key), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The completed tween is already gone, so nothing is left to kill and the callback can't fire
    // twice.
    EXPECT_EQ(engine::DOKill(&key, true), 0);
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothRunAndTheNewerWritesLast) {
    Tween older = Linear(10.0f, 1.0f);
    Tween newer = Linear(-10.0f, 2.0f);
    Frames(30);
    EXPECT_TRUE(older.IsActive());
    EXPECT_TRUE(newer.IsActive());
    // the newer tween read its start after the older one's first write, and writes after it each frame
    const float newerStart = 10.0f / 60.0f;
    // The older tween's first step leaves 1/6, which becomes the newer one's start. After half a
    // second of its two, a quarter of the way to -10 is covered: 0.167 - 10.167 * 0.25 = -2.375.
    EXPECT_NEAR(value, newerStart + (-10.0f - newerStart) * 0.25f, 1e-3f);
    Frames(90);
    EXPECT_FLOAT_EQ(value, -10.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsFrozen) {
    float frozen = 0.0f;
    engine::Time::SetTimeScale(0.0f);
    Tween scaled = engine::DOTo([&] { return frozen; }, [&](float v) { frozen = v; }, 1.0f, 1.0f);
    // True puts this tween on unscaled time, so a time scale of zero doesn't stop it.
    Tween unscaled = Linear(10.0f, 1.0f).SetUpdate(true);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(frozen, 0.0f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(unscaled.IsActive());
    // The time scale is set through a static call and not through the tween, so it is put back to
    // normal here.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, CallbacksComeInOrder) {
    std::vector<std::string> calls;
    Linear(1.0f, 0.05f)
        .OnPlay([&] { calls.push_back("play"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // Two frames more than the tween needs, which would show a callback that fires after
    // completion.
    Frames(5);
    // three frames of 1/60 s reach 0.05 s
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "update", "update", "update", "complete"}));
}

TEST_F(TweenTest, OnPlayComesAfterTheDelayAndAgainWhenPlayingOnAfterAPause) {
    int plays = 0;
    Tween t = Linear(10.0f, 1.0f).SetDelay(0.5f).OnPlay([&] { ++plays; });
    Seconds(0.45);
    EXPECT_EQ(plays, 0);
    // Brings the time to 0.55 s, just past the delay of 0.5 s.
    Seconds(0.1);
    EXPECT_EQ(plays, 1);
    t.Pause();
    Frames(5);
    // The second call finds the tween already playing and must not count as another resume, so the
    // total is two and not three.
    t.Play();
    t.Play();
    Frames(1);
    EXPECT_EQ(plays, 2);
}

TEST_F(TweenTest, SpeedBasedAndRelative) {
    value = 2.0f;
    Tween t = Linear(10.0f, 5.0f).SetSpeedBased().SetRelative();  // 2 -> 12 at 5 per second
    // Relative turns the end into 2 + 10 = 12, and based on speed the 5 is units per second. Ten
    // units then take two seconds, with 7 reached after the first.
    Seconds(1.0);
    EXPECT_NEAR(value, 7.0f, 1e-3f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(value, 12.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EditorCurveReplacesTheEase) {
    engine::AnimationCurve curve;
    // The curve already reaches 1 at half time, so the value must be at its end by then, where the
    // linear ease set earlier would give 5.
    curve.keys = {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    Linear(10.0f, 1.0f).SetEase(curve);
    Seconds(0.5);
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST_F(TweenTest, OutBackOvershootShowsInTheValue) {
    float peak = 0.0f;
    Linear(1.0f, 1.0f).SetEase(Ease::OutBack, 3.0f).OnUpdate([&] { peak = std::max(peak, value); });
    Seconds(1.0);
    // The default overshoot peaks near 1.1, so passing 1.2 shows that the 3 reached the ease.
    EXPECT_GT(peak, 1.2f);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    Tween t = Linear(10.0f, 1.0f);
    Frames(30);
    t.Pause();
    // Long enough for the tween to have finished if the pause didn't hold it. The thirty frames
    // after resuming are the half that was left.
    Frames(60);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, ColoursAndVectorsBlend) {
    engine::Color colour = engine::Color::black;
    engine::DOTo([&] { return colour; }, [&](const engine::Color& c) { colour = c; }, engine::Color::white, 1.0f)
        .SetEase(Ease::Linear);
    glm::vec2 point(0.0f);
    engine::DOTo([&] { return point; }, [&](glm::vec2 p) { point = p; }, glm::vec2(2.0f, 4.0f), 1.0f)
        .SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(colour.g, 0.5f, 1e-3f);
    // Black and white are both opaque, so alpha has to stay at 1 while the other channels blend.
    EXPECT_NEAR(colour.a, 1.0f, 1e-6f);
    EXPECT_NEAR(point.y, 2.0f, 1e-3f);
}

// A component whose value a tween drives through a setter.
struct Gauge : engine::Component {
    float level = 0.0f;
};

TEST_F(TweenTest, ATweenOfADestroyedObjectIsKilledWithoutTouchingIt) {
    engine::GameObject* go = engine::GameObject::Create("Gauge");
    Gauge* gauge = go->AddComponent<Gauge>();
    bool completed = false;
    int writesAfterDestroy = 0;
    bool destroyed = false;
    Tween t = engine::DOTo([gauge] { return gauge->level; },
                           [&, gauge](float v) {
                               // Counts late writes, so the test can report one even if writing to
                               // the freed component happens to do no visible damage.
                               if (destroyed) ++writesAfterDestroy;
                               gauge->level = v;
                           },
                           1.0f, 1.0f)
                  .SetTarget(gauge)
                  .OnComplete([&] { completed = true; });
    Frames(10);
    engine::Destroy(go);
    Frames(1);  // the object goes at the end of this frame
    // Set after the frame that removes the object, because writes during that frame are still
    // allowed.
    destroyed = true;
    Frames(60);
    EXPECT_EQ(writesAfterDestroy, 0);
    // Losing the target ends the tween as a kill does, without the completion callback.
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(engine::Tweens().activeCount(), 0);
}

// The first tween of a run may come from another module's hook (a button pressed during input).
struct StartsATweenOnInput : engine::System {
    float* value;
    explicit StartsATweenOnInput(float* v) : value(v) {}
    // This hook runs frame after frame, and the check of the frame count makes it start a single
    // tween.
    void PreUpdate() override {
        if (engine::Time::frameCount() == 2) engine::DOTo([this] { return *value; }, [this](float v) { *value = v; }, 1.0f, 0.5f);
    }
};

TEST_F(TweenTest, TheFirstTweenMayStartInsideAnotherModulesHook) {
    engine.AddSystem<StartsATweenOnInput>(&value);
    // The tween starts at frame 2 and lasts 30 frames, so 60 leave plenty of room.
    Frames(60);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

}  // namespace

namespace {

// A component whose first base is not the engine's object, so its address differs from its object part.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
// With Listener as the first base, the Component part lies at an offset inside the object, and
// converting a Meter pointer to a Component pointer changes the address.
struct Meter : Listener, engine::Component {
    float level = 0.0f;
};

TEST_F(TweenTest, KillByTargetFindsAComponentWhateverItsBases) {
    Meter* meter = engine::GameObject::Create("Meter")->AddComponent<Meter>();
    engine::DOTo([meter] { return meter->level; }, [meter](float v) { meter->level = v; }, 1.0f, 1.0f).SetTarget(meter);
    // Setting the target and killing by it have to arrive at the same address for the same
    // component, otherwise the count would be 0.
    EXPECT_EQ(engine::DOKill(meter), 1);
}

}  // namespace
