#pragma once
#include "foundation/LookToCamera.h"

// A flat billboard: its object takes the main camera's world rotation at every physics step.
class LookToCameraHorizontal : public LookToCamera {
protected:
    void Face(const engine::Camera& camera) override;
};
