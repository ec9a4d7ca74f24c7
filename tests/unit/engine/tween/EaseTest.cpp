/*
 * Samples the easing functions at chosen points, first with rules that hold for the whole list of
 * eases, then with checks for single ones. Input runs from 0 to 1, and output may leave that range
 * on the way but must hit both ends exactly.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : engine::kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // outside the range the ends hold
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, EveryEaseMovesBetweenItsEnds) {
    for (Ease ease : engine::kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        const float mid = EvaluateEase(ease, 0.5f);
        // The bounds are wider than 0 to 1 to leave room for eases that swing past their ends.
        EXPECT_GT(mid, -0.5f);
        EXPECT_LT(mid, 1.5f);
        EXPECT_NE(EvaluateEase(ease, 0.3f), EvaluateEase(ease, 0.7f));
    }
}

// Finds the highest output by sampling 1001 evenly spaced points, so a peak between two samples is
// missed by a tiny amount that the callers' tolerances absorb.
float Peak(Ease ease, float overshoot) {
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EvaluateEase(ease, i / 1000.0f, overshoot));
    return peak;
}

TEST(EaseTest, OutBackOvershootsByItsOvershoot) {
    // the default overshoot swings about 10 % past the end
    EXPECT_NEAR(Peak(Ease::OutBack, engine::kDefaultOvershoot), 1.1f, 0.01f);
    EXPECT_GT(Peak(Ease::OutBack, 3.0f), Peak(Ease::OutBack, engine::kDefaultOvershoot));
    // Without overshoot the curve rises no further than its end value.
    EXPECT_NEAR(Peak(Ease::OutBack, 0.0f), 1.0f, 1e-5f);
    // the other eases ignore the overshoot
    EXPECT_EQ(EvaluateEase(Ease::OutQuad, 0.4f, 5.0f), EvaluateEase(Ease::OutQuad, 0.4f));
}

TEST(EaseTest, InBackDipsBelowZeroFirst) {
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::InBack, 0.9f), 0.5f);
}

TEST(EaseTest, InQuartIsTheFourthPower) {
    EXPECT_NEAR(EvaluateEase(Ease::InQuart, 0.5f), 0.0625f, 1e-6f);
}

}  // namespace
