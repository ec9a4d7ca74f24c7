/*
 * Maps a value between ranges by its clamped fraction; the int version goes through the float one.
 */
#include "foundation/SimpleTypeExtentions.h"

#include <algorithm>

namespace SimpleTypeExtentions {

float Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    // An empty old range would divide by zero, so it yields newMin. Otherwise 5 in 0..10 gives t =
    // 0.5, which is 150 in 100..200, while 15 is held at t = 1 and gives 200. A descending range
    // works too: 4 in 10..0 gives 0.6.
    const float t = oldMax == oldMin ? 0.0f : std::clamp((value - oldMin) / (oldMax - oldMin), 0.0f, 1.0f);
    return newMin + (newMax - newMin) * t;
}

int Remap(int value, int oldMin, int oldMax, int newMin, int newMax) {
    // The cast drops the fraction: 1 from 0..2 onto 0..3 is 1.5 and returns 1. Ints beyond
    // 16,777,216 may be rounded on the way to float.
    return static_cast<int>(Remap(static_cast<float>(value), static_cast<float>(oldMin), static_cast<float>(oldMax),
                                  static_cast<float>(newMin), static_cast<float>(newMax)));
}

}  // namespace SimpleTypeExtentions
