#pragma once
#include <string>

#include "engine/core/Event.h"

namespace platform {

// The frame-time telemetry library: started once, then uploads its reports on its own.
class PerformanceTuner {
public:
    enum class ErrorCode { Ok, AlreadyStarted, NoFrameClock };

    virtual ~PerformanceTuner() = default;
    virtual ErrorCode Start() = 0;
    // raised after each upload with the upload request's name
    engine::Event<const std::string&> OnUploaded;
};

// "OK", "ALREADY_STARTED", "NO_FRAME_CLOCK"
std::string ErrorCodeName(PerformanceTuner::ErrorCode code);

}  // namespace platform
