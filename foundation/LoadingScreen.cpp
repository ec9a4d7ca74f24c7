/*
 * Rebuilds the label's text each frame; at speed 1, time 5.5 gives fmod 1.5 and so one dot.
 */
#include "foundation/LoadingScreen.h"

#include <cmath>

#include "engine/ui/Text.h"

namespace Harlix::UI {

void LoadingScreen::Update() {
    if (!loadingTMP) return;
    const int dots = static_cast<int>(std::fmod(engine::Time::time() * dotsSpeed, 4.0f));
    loadingTMP->text = loadingText + std::string(static_cast<std::size_t>(dots), '.');
}

}  // namespace Harlix::UI
