#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

// Turns its object by a set angle when created, once or forever.
class ObjectRotateControl : public engine::Component {
public:
    bool _isLoop = false;
    engine::Ease _rotateEaseType = engine::Ease::Linear;
    // degrees added to the rotation; beyond 360 turns more than once
    glm::vec3 _rotateValue{0.0f};
    // seconds one turn takes
    float _rotateSpeed = 1.0f;

protected:
    void Awake() override;
};
