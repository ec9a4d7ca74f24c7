/*
 * Tests the frame-time tuner on its own and then through the boot routine that starts it. Frames
 * are fed by hand in binary fractions of a second, so periods end on an exact frame and the logged
 * figures come out exact. What happened is read from the upload event, the started state and the
 * captured log lines. The fixture clears those lines first, so the counts in its tests start from
 * zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "platform/LocalPerformanceTuner.h"
#include "platform/Platform.h"
#include "services/GamePerformanceManager.h"
#include "support/EngineFixture.h"

namespace {

using platform::LocalPerformanceTuner;
using platform::PerformanceTuner;

// Every log line since the test began that starts with the text.
std::vector<std::string> LinesStartingWith(const std::string& start) {
    std::vector<std::string> found;
    // A search by rfind from position 0 can match only at the very start, so the text appearing
    // later in a line does not count.
    for (const std::string& line : engine::Log::Lines())
        if (line.rfind(start, 0) == 0) found.push_back(line);
    return found;
}

// the boot controller, as far as the telemetry sees it: the owner of its routine
class RoutineOwner : public engine::Component {};

// The boot's routine owner and the tuner of a run, with the log switched on.
class TelemetryTest : public testsupport::EngineTest {
protected:
    LocalPerformanceTuner tuner{1.0f};  // one upload per second of frames
    RoutineOwner* boot = nullptr;
    // Read while the fixture is constructed, before SetUp switches the log on, so that TearDown
    // can put the earlier setting back.
    bool wasLogging = engine::Log::IsEnabled();

    void SetUp() override {
        engine::Log::SetEnabled(true);
        engine::Log::ClearCaptured();
        boot = engine::GameObject::Create("Boot")->AddComponent<RoutineOwner>();
    }
    void TearDown() override {
        // The tuner is a member of the fixture, so the platform has to let go of it before the
        // fixture is destroyed.
        platform::SetCurrent({});
        engine::Log::SetEnabled(wasLogging);
    }
    void Feed(int frames, float seconds) {
        for (int i = 0; i < frames; ++i) tuner.AddFrame(seconds);
    }
};

TEST_F(TelemetryTest, TheTunerGathersOnlyOnceStartedAndUploadsEachPeriodUnderItsOwnName) {
    std::vector<std::string> uploads;
    tuner.OnUploaded.Add([&](const std::string& name) { uploads.push_back(name); });
    // 128 frames of 1/64 s are two whole periods, enough for two uploads if the tuner were already
    // gathering.
    Feed(128, 1.0f / 64);
    EXPECT_TRUE(uploads.empty()) << "nothing is gathered before the start";

    EXPECT_EQ(tuner.Start(), PerformanceTuner::ErrorCode::Ok);
    EXPECT_EQ(tuner.Start(), PerformanceTuner::ErrorCode::AlreadyStarted);
    // 63/64 s is one frame short of the period, so nothing may be uploaded yet.
    Feed(63, 1.0f / 64);
    EXPECT_TRUE(uploads.empty());
    Feed(1, 1.0f / 64);  // a full second of frames
    // Six frames of 1/16 s make 0.375 s and two of 5/16 s add 0.625 s, so the eighth frame brings
    // the period to exactly 1 s.
    Feed(6, 1.0f / 16);
    Feed(2, 5.0f / 16);  // two slow frames end the second period
    EXPECT_EQ(uploads, (std::vector<std::string>{"frame-times-1", "frame-times-2"}));
    const std::vector<std::string> reports = LinesStartingWith("[Info] frame times: ");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "[Info] frame times: 64 frames, mean 15.625 ms, 90% under 15.625 ms, worst 15.625 ms");
    // The mean is 1000 ms / 8 = 125 ms. The six fast frames are only 75% of the eight, so the 90%
    // mark falls on a slow one and equals the worst.
    EXPECT_EQ(reports[1], "[Info] frame times: 8 frames, mean 125 ms, 90% under 312.5 ms, worst 312.5 ms");
}

TEST_F(TelemetryTest, TheBootStartsTheTunerAfterItsFirstFrameAndMirrorsEveryUpload) {
    platform::SetCurrent({nullptr, nullptr, nullptr, &tuner, nullptr});
    GamePerformanceManager manager;
    boot->StartRoutine(manager.Initialize());
    EXPECT_FALSE(tuner.started()) << "not before the frame has been drawn";
    Frames(1);
    ASSERT_TRUE(tuner.started());
    EXPECT_EQ(LinesStartingWith("[Info] OK").size(), 1u);
    Feed(64, 1.0f / 64);
    EXPECT_EQ(LinesStartingWith("[Info] Telemetry uploaded with request name: frame-times-1").size(), 1u);

    // a second start the library refuses is only logged
    GamePerformanceManager again;
    boot->StartRoutine(again.Initialize());
    Frames(1);
    EXPECT_EQ(LinesStartingWith("[Info] ALREADY_STARTED").size(), 1u);
}

TEST_F(TelemetryTest, WithoutATunerTheGameRunsOnWithoutTelemetry) {
    GamePerformanceManager manager;
    // No tuner is installed in this test, and the routine has to end with a warning instead of
    // waiting for one.
    boot->StartRoutine(manager.Initialize());
    Frames(1);
    EXPECT_EQ(LinesStartingWith("[Warning] no telemetry in this run").size(), 1u);
}

// The first two names are also the texts the boot test expects after [Info], so a changed name has
// to be changed there as well.
TEST(TelemetryCodes, EachResultCodeHasItsLibraryName) {
    EXPECT_EQ(platform::ErrorCodeName(PerformanceTuner::ErrorCode::Ok), "OK");
    EXPECT_EQ(platform::ErrorCodeName(PerformanceTuner::ErrorCode::AlreadyStarted), "ALREADY_STARTED");
    EXPECT_EQ(platform::ErrorCodeName(PerformanceTuner::ErrorCode::NoFrameClock), "NO_FRAME_CLOCK");
}

}  // namespace
