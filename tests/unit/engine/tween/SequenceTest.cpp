/*
 * Plays tweens on a shared timeline and checks values and callback order at chosen moments. The
 * fixture supplies two floats to animate and a log, and its helper builds linear tweens that write
 * their name to the log when they complete. The sequence under test takes over when those tweens
 * start, and the tests then step time forward and compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/DOTo.h"
#include "engine/tween/Sequence.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;

class SequenceTest : public testsupport::EngineTest {
protected:
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> log;

    // The property is captured by reference and has to outlive the tween, while the name is copied
    // into the callback. Linear easing lets the expected values be worked out by simple
    // proportion.
    Tween To(float& property, float end, float duration, std::string name) {
        return engine::DOTo([&property] { return property; }, [&property](float v) { property = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { log.push_back(name); });
    }
};

TEST_F(SequenceTest, AppendRunsOneAfterAnotherAndJoinAlongside) {
    Sequence s = Sequence::Create();
    // Tween a runs from 0 to 1 s with b beside it until 0.5 s. The interval then pushes the
    // callback to 1.5 s, and the way back fills 1.5 to 2.5 s.
    s.Append(To(a, 10.0f, 1.0f, "a")).Join(To(b, 1.0f, 0.5f, "b")).AppendInterval(0.5f).AppendCallback([this] {
        log.push_back("callback");
    });
    s.Append(To(a, 0.0f, 1.0f, "a back"));
    s.OnComplete([this] { log.push_back("sequence"); });
    Seconds(0.5);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    EXPECT_NEAR(b, 1.0f, 1e-3f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "callback"}));
    Seconds(0.5);
    EXPECT_NEAR(a, 5.0f, 1e-3f);  // the second tween read its start (10) when it began
    Seconds(0.5);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "callback", "a back", "sequence"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
}

TEST_F(SequenceTest, InsertAndPrependPlaceByTime) {
    Sequence s = Sequence::Create();
    s.Append(To(a, 1.0f, 1.0f, "a"));
    s.Insert(0.25f, To(b, 1.0f, 0.25f, "b"));
    // Prepending shifts what is already placed by 0.5 s: a now runs from 0.5 to 1.5 s and b from
    // 0.75 to 1 s. The callback inserted afterwards at 0 is not shifted.
    s.Prepend(To(b, -1.0f, 0.5f, "first"));
    s.InsertCallback(0.0f, [this] { log.push_back("at zero"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"at zero", "first"}));
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    Seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"at zero", "first", "b"}));
    EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, ARestartingSequenceRewindsItsTweens) {
    int callbacks = 0;
    Sequence s = Sequence::Create();
    s.Append(To(a, 10.0f, 1.0f, "a")).AppendCallback([&] { ++callbacks; }).SetLoops(3);
    Seconds(1.5);
    // Halfway through the second round. Without the rewind the tween would run from 10 to 10 and
    // the value would stay at 10.
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    EXPECT_EQ(callbacks, 1);
    Seconds(1.5);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequenceDelayAndKill) {
    Sequence s = Sequence::Create();
    Tween inner = To(a, 10.0f, 1.0f, "a");
    s.Append(inner).SetDelay(1.0f);
    // One second of delay and half a second of play bring the value to 5.
    Seconds(1.5);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    Seconds(1.0);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    // Killing the sequence also ends the tween inside it, and neither counts as completed.
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, CompletingASequenceCompletesEverythingInIt) {
    Sequence s = Sequence::Create();
    s.Append(To(a, 10.0f, 1.0f, "a")).Append(To(b, 3.0f, 1.0f, "b")).OnComplete([this] { log.push_back("sequence"); });
    // The second tween has not begun after three frames, yet completing must still bring it to its
    // end, in timeline order.
    Frames(3);
    s.Complete();
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "sequence"}));
}

}  // namespace
