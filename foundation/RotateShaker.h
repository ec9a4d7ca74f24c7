#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// Shakes its object's rotation forever, each shake drawn anew from the ranges.
class RotateShaker : public engine::Component {
public:
    // ranges (both ends included)
    glm::vec2 rotateTime{1.0f, 1.0f};
    glm::vec2 rotateStrenth{10.0f, 10.0f};
    glm::vec2 rotateVibratto{10.0f, 10.0f};

protected:
    void Start() override;

private:
    engine::Routine Shaking();
};
