#pragma once
#include "engine/routine/Routine.h"

// Starts the frame-time telemetry once, after the boot scene's first frame is drawn.
class GamePerformanceManager {
public:
    // A routine for the caller to run on itself.
    engine::Routine Initialize();
};
