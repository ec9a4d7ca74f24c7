#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"

namespace testsupport {

// A fresh headless engine per test, stepped at a fixed 1/60 s.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;
    engine::Engine engine{engine::EngineConfig{true}};

    void Frames(int count, double dt = kStep) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }
};

}  // namespace testsupport
