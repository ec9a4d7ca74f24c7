#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace model {

// A swinging part (a shark's tail, an octopus's tentacles): sways about its rest turn while its
// motion is on. The character switches it off while the model is out of view.
class TailMotion : public engine::Component {
public:
    bool motionEnabled = true;
    // the tail follows its parent rigidly (motion off)
    bool rootToParent = false;
    float amplitude = 12.0f;  // degrees
    float frequency = 1.4f;   // swings per second

protected:
    void Start() override;
    void Update() override;

private:
    glm::quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
    float phase_ = 0.0f;
};

}  // namespace model
