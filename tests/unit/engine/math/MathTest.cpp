/*
 * Compares the rounding and blending helpers, colour hex text and animation curves with values
 * worked out by hand. The tests share no state, so each can run alone. Exact comparison is used
 * where the result must be a given value, such as a clamped end or a curve's outer key, and a
 * float tolerance where interpolation may round.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"

namespace {

TEST(MathUtil, RoundingSendsHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        int rounded, floor, ceil;
    };
    // Only exact halves go to the even side: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2.
    // Negative values tell floor from truncation, as -0.4 has floor -1 but ceiling 0.
    const Case cases[] = {
        {12.5, 12, 12, 13}, {13.5, 14, 13, 14}, {-2.5, -2, -3, -2}, {0.5, 0, 0, 1},
        {1.5, 2, 1, 2},     {2.4, 2, 2, 3},     {2.6, 3, 2, 3},     {-0.4, 0, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(engine::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(engine::CeilToInt(c.value), c.ceil) << c.value;
    }
    EXPECT_EQ(engine::RoundHalfToEven(12.5), 12.0);
}

TEST(MathUtil, BlendsAndSteps) {
    EXPECT_EQ(engine::Clamp01(-1.0f), 0.0f);
    EXPECT_EQ(engine::Clamp01(2.0f), 1.0f);
    EXPECT_EQ(engine::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    // The weight 3 is clamped to 1, so the result is the end value 4 and not 8.
    EXPECT_EQ(engine::Lerp(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_EQ(engine::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // With equal ends the range is zero, and the expected answer is 0 instead of a division by
    // zero.
    EXPECT_EQ(engine::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(engine::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    // Only 0.1 is left, less than the step of 0.25, so the value lands on the target and doesn't
    // pass it.
    EXPECT_EQ(engine::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_EQ(engine::MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
    EXPECT_TRUE(engine::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(engine::Approximately(1.0f, 1.001f));
}

TEST(Color, HexTextBothWays) {
    const engine::Color analytics = engine::Color::FromHex("#6699AF");
    EXPECT_FLOAT_EQ(analytics.r, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(analytics.g, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(analytics.b, 0xAF / 255.0f);
    EXPECT_EQ(analytics.a, 1.0f);
    EXPECT_EQ(analytics.ToHex(), "#6699AF");
    // The leading # is optional when reading but is written back. Alpha is written only when it
    // isn't full, which is why "#6699AF" above stays at six digits.
    EXPECT_EQ(engine::Color::FromHex("21FF1680").ToHex(), "#21FF1680");
    // Text that is too short or holds a non-hex digit gives white, the same as a default colour.
    EXPECT_EQ(engine::Color::FromHex("#12"), engine::Color::white);
    EXPECT_EQ(engine::Color::FromHex("#GG0000"), engine::Color::white);
    EXPECT_EQ(engine::Color::Lerp(engine::Color::black, engine::Color::white, 0.5f), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(engine::Color::Lerp(engine::Color::black, engine::Color::white, 2.0f), engine::Color::white);
    EXPECT_EQ(engine::Color{}, engine::Color::white);
}

// Each key is listed as time, value, in tangent, out tangent.
engine::AnimationCurve Curve(std::vector<engine::Keyframe> keys) { return engine::AnimationCurve{std::move(keys)}; }

TEST(AnimationCurve, ClampsOutsideTheKeysAndHitsEachKey) {
    EXPECT_EQ(Curve({}).Evaluate(0.5f), 0.0f);
    EXPECT_EQ(Curve({{0.3f, 4.0f, 1.0f, 1.0f}}).Evaluate(-5.0f), 4.0f);
    EXPECT_EQ(Curve({{0.3f, 4.0f, 1.0f, 1.0f}}).Evaluate(9.0f), 4.0f);

    const auto curve = Curve({{0.0f, 1.0f, 0.0f, 5.0f}, {0.5f, 3.0f, -2.0f, 7.0f}, {1.0f, 2.0f, 4.0f, 0.0f}});
    EXPECT_EQ(curve.Evaluate(-1.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 3.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 2.0f);
}

TEST(AnimationCurve, HermiteBetweenKeysUsesOutThenInTangents) {
    struct Case {
        std::vector<engine::Keyframe> keys;
        float t, expected;
    };
    // For the smooth step at 0.25, 3 * 0.0625 - 2 * 0.015625 = 0.15625. In the hump each tangent
    // adds 0.125 * 2 * 2 = 0.5, giving 1. The 9s lie on the outer sides of the end keys and must
    // have no effect.
    const Case cases[] = {
        // tangents of the straight line give the line
        {{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 0.0f}}, 1.0f, 1.0f},
        {{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 0.0f}}, 0.5f, 0.5f},
        // flat tangents give the smooth step
        {{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}, 0.25f, 0.15625f},
        // a hump: tangents are per unit of time, so they scale with the segment's length of 2
        {{{0.0f, 0.0f, 9.0f, 2.0f}, {2.0f, 0.0f, -2.0f, 9.0f}}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Curve(c.keys).Evaluate(c.t), c.expected) << c.t;
}

TEST(AnimationCurve, ReadsFromJson) {
    // The second key leaves out its tangents. The midpoint comes to 0.5 only if the missing in
    // tangent reads as 0.
    const auto curve = engine::FromJson<engine::AnimationCurve>(
        R"({"keys":[{"time":0,"value":0,"inTangent":0,"outTangent":0},{"time":1,"value":1}]})");
    ASSERT_TRUE(curve.ok()) << curve.error;
    EXPECT_EQ(curve.value.keys.size(), 2u);
    EXPECT_FLOAT_EQ(curve.value.Evaluate(0.5f), 0.5f);
}

}  // namespace
