#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

// Scales a screen-space canvas so that the reference resolution fills the screen, matching the
// screen's width (0), its height (1) or a blend of both.
class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    // canvas units per screen pixel for a screen of this size
    float ScaleFor(glm::vec2 screenSize) const;
};

}  // namespace engine::ui
