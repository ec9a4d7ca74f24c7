#pragma once
#include "engine/core/Component.h"

// Gives a world-space canvas on its object the first camera of the loaded scenes.
class WorldCanvasCameraFinder : public engine::Component {
protected:
    void Awake() override;
};
