#pragma once

namespace engine {

// Frame time of the running engine. Scaled values follow timeScale; unscaled ones do not.
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    int frameCount = 0;
    int targetFrameRate = -1;
};

// Static access to the running engine's time, as game code reads it.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static int frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
