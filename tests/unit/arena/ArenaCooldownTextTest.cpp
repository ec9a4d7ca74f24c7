/*
 * Checks the text of the arena cooldown, one test per row of seconds and expected text.
 */
#include <gtest/gtest.h>

#include "arena/ArenaSelectUIController.h"

namespace {

struct CooldownCase {
    float seconds;
    const char* shown;
};

class ArenaCooldownText : public ::testing::TestWithParam<CooldownCase> {};

// Minutes and seconds truncated, each of two digits; the stored 125 s has ticked once to 124.
TEST_P(ArenaCooldownText, MinutesAndSecondsOfTwoDigits) {
    EXPECT_EQ(Raids::ArenaSelectUIController::CooldownText("{0}:{1}", GetParam().seconds), GetParam().shown);
}

// 59.9 shows that fractions are cut and not rounded up to a minute. 6000 seconds are 100 minutes:
// the minutes grow to three digits and do not turn into hours.
INSTANTIATE_TEST_SUITE_P(Cooldowns, ArenaCooldownText,
                         ::testing::Values(CooldownCase{124.0f, "02:04"}, CooldownCase{300.0f, "05:00"},
                                           CooldownCase{59.9f, "00:59"}, CooldownCase{9.0f, "00:09"},
                                           CooldownCase{10.0f, "00:10"}, CooldownCase{3599.0f, "59:59"},
                                           CooldownCase{6000.0f, "100:00"}));

}  // namespace
