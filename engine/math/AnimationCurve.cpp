/*
 * Samples a curve by finding the two keys around t and blending their values and slopes.
 */
#include "engine/math/AnimationCurve.h"

namespace engine {

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;

    std::size_t right = 1;
    while (keys[right].time < t) ++right;
    const Keyframe& from = keys[right - 1];
    const Keyframe& to = keys[right];
    const float span = to.time - from.time;
    if (span <= 0.0f) return to.value;

    const float s = (t - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the segment. Keys at times 0
    // and 2 with values 0 and 10 and flat tangents give 1.5625 at t = 0.5.
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

}  // namespace engine
