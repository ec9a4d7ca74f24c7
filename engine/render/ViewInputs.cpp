/*
 * Flattens values into words in a fixed order, so two lists match only if the same values were
 * added in the same sequence.
 */
#include "engine/render/ViewInputs.h"

#include <bit>

namespace engine {

// Compares bits, not numbers: 0.0 and -0.0 differ, and a NaN equals itself.
void ViewInputs::Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }

void ViewInputs::Add(const glm::vec2& v) {
    Add(v.x);
    Add(v.y);
}

void ViewInputs::Add(const glm::vec3& v) {
    for (int i = 0; i < 3; ++i) Add(v[i]);
}

void ViewInputs::Add(const glm::mat4& m) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) Add(m[column][row]);
}

void ViewInputs::Add(const Color& c) {
    for (float channel : {c.r, c.g, c.b, c.a}) Add(channel);
}

}  // namespace engine
