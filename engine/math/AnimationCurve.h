#pragma once
#include <vector>

#include "engine/json/Fields.h"

namespace engine {

// One point of a curve; tangents are slopes (value per unit of time).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    FIELDS(time, value, inTangent, outTangent)
};

// An editor curve: keys sorted by time, cubic Hermite between neighbours, flat outside the keys.
struct AnimationCurve {
    std::vector<Keyframe> keys;
    FIELDS(keys)

    // The curve's value at t: the first key's value before it, the last key's after it; 0 without keys.
    float Evaluate(float t) const;
};

}  // namespace engine
