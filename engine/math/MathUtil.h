#pragma once
#include <cmath>
#include <limits>

// Small number helpers with the game's rounding: halves go to the even neighbour.
namespace engine {

inline float Clamp01(float value) { return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value; }

// a at t = 0, b at t = 1; t is clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// Where value sits between a and b, clamped to [0, 1]; 0 when a equals b.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }

// Steps current towards target by at most maxDelta without overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Equal within a small tolerance scaled to the numbers' size.
inline bool Approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

// 12.5 -> 12, 13.5 -> 14, -2.5 -> -2.
inline double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

inline int RoundToInt(double value) { return static_cast<int>(RoundHalfToEven(value)); }
inline int CeilToInt(double value) { return static_cast<int>(std::ceil(value)); }
inline int FloorToInt(double value) { return static_cast<int>(std::floor(value)); }

}  // namespace engine
