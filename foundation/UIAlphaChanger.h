#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class CanvasGroup;
}

// Fades its interface between a low and a high alpha forever, with drawn times and pauses.
class UIAlphaChanger : public engine::Component {
public:
    // ranges: x the low end, y the high end
    glm::vec2 startPause{0.0f, 0.0f};
    glm::vec2 alphaChangeTime{0.5f, 0.5f};
    glm::vec2 pauseTime{0.0f, 0.0f};
    // the low and the high alpha
    glm::vec2 minMaxAlphaChange{0.0f, 1.0f};

protected:
    void Awake() override;

private:
    engine::Routine Fading();
    // fades to the alpha over a drawn time and waits that plus a drawn pause
    engine::Routine FadeTo(float alpha);

    engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
};
