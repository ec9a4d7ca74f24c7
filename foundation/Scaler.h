#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// Pulses its object's scale between a small and a large size forever.
class Scaler : public engine::Component {
public:
    // ranges: x the low end, y the high end
    glm::vec2 startPause{0.0f, 0.0f};
    // the small and the large scale
    glm::vec2 minMaxScale{0.9f, 1.1f};
    glm::vec2 pauseTime{0.0f, 0.0f};
    // seconds to shrink (x) and to grow (y)
    glm::vec2 scaleTime{0.3f, 0.3f};
    glm::vec3 axis{1.0f, 1.0f, 1.0f};

protected:
    void Awake() override;

private:
    engine::Routine Pulsing();
};
