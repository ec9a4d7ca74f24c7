#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routine/Routine.h"

// Spins its object forever about its own axes, each turn taking a time drawn from a range.
class Rotator : public engine::Component {
public:
    // whole turns per round about each local axis
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    glm::vec2 time{1.0f, 1.0f};
    // the easing of each turn
    engine::AnimationCurve curva{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};

protected:
    void Start() override;

private:
    engine::Routine Rotating();
};
