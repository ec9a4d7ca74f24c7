#include "foundation/FPSCounter.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace Harlix::UI {

void FPSCounter::Start() { StartRoutine(Counting()); }

engine::Routine FPSCounter::Counting() {
    for (;;) {
        int frames = 0;
        double elapsed = 0.0;
        while (elapsed < 1.0) {
            co_await engine::NextFrame();
            // real frame time, so a paused game still shows its frame rate
            elapsed += engine::Time::unscaledDeltaTime();
            ++frames;
        }
        if (counterText) counterText->text = engine::Format("{0}", frames);
    }
}

}  // namespace Harlix::UI
