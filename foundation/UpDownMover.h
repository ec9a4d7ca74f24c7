#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// Bobs its object up and back down forever, from a drawn start time on.
class UpDownMover : public engine::Component {
public:
    glm::vec2 randomStartTime{0.0f, 0.0f};
    float moveAmplitude = 0.2f;
    // seconds of one round, up and down
    float moveTime = 1.0f;

protected:
    void Start() override;

private:
    engine::Routine Moving();

    glm::vec3 startPosition_{0.0f};
};
