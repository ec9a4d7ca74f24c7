#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "platform/Haptics.h"

namespace {

// The player's switch stops vibrations before they reach the device.
TEST(HapticsTest, VibrationsReachTheDeviceOnlyWhileSwitchedOn) {
    platform::LoggedHaptics haptics;
    EXPECT_TRUE(haptics.IsEnabled());
    for (const bool enabled : {true, false, true}) {
        haptics.SetEnabled(enabled);
        engine::Log::ClearCaptured();
        haptics.Vibrate(0.02f, 0.3f);
        EXPECT_EQ(engine::Log::Lines().size(), enabled ? 1u : 0u) << enabled;
    }
}

}  // namespace
