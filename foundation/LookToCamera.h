#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// Turns its object to the scene's main camera at every physics step.
class LookToCamera : public engine::Component {
protected:
    void Start() override;
    void FixedUpdate() override;
    // how the object faces the camera
    virtual void Face(const engine::Camera& camera);

    engine::Ref<engine::Camera> _camera;
};
