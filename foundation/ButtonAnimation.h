#pragma once

namespace engine::ui {
class Button;
}

// How screen buttons come and go: shown by switching on and growing from 0 to 1 in 0.3 s (out-back),
// then taking taps; hidden by refusing taps at once, shrinking to 0 in 0.3 s (in-back), then
// switching off. A new show or hide ends the running one.
namespace ButtonAnimation {

inline constexpr float kTime = 0.3f;

void Show(engine::ui::Button* button);
void Hide(engine::ui::Button* button);

}  // namespace ButtonAnimation
