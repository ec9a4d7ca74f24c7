#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
}

// Shows or all but hides its interface each time it is enabled, by the debug console's switch.
class ShowOrHideUI : public engine::Component {
public:
    // its own canvas group when unset
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

protected:
    void OnEnable() override;
};
