/*
 * Waits for the end of a frame, starts the telemetry if this run has a tuner, logs the start's
 * result code, and then logs the name of each upload it is told about.
 */
#include "services/GamePerformanceManager.h"

#include "engine/log/Log.h"
#include "platform/Platform.h"

engine::Routine GamePerformanceManager::Initialize() {
    co_await engine::WaitForEndOfFrame();
    platform::PerformanceTuner* tuner = platform::Current().tuner;
    if (!tuner) {
        engine::Log::Warning("no telemetry in this run");
        co_return;
    }
    engine::Log::Info(platform::ErrorCodeName(tuner->Start()));
    tuner->OnUploaded.Add([](const std::string& name) {
        engine::Log::Info("Telemetry uploaded with request name: " + name);
    });
}
