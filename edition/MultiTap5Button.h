#pragma once
#include "engine/ui/Button.h"

// A button that answers only a quick run of taps: the tenth tap, each within half a second (real
// time) of the one before, runs its click handlers, and the count starts again.
class MultiTap5Button : public engine::ui::Button {
public:
    static constexpr int RequiredTapCount = 10;
    static constexpr float ResetTime = 0.5f;

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // Asks the Chinese publisher's SDK for its debug dialog.
    void OnClick();

private:
    float _lastTap = 0.0f;
    int _tapCount = 0;
};
