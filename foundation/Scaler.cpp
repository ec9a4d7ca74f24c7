/*
 * Waits a random start pause, then tweens forever between the low and the high scale.
 */
#include "foundation/Scaler.h"

#include "engine/tween/TransformTweens.h"
#include "foundation/Extensions.h"

void Scaler::Awake() { StartRoutine(Pulsing()); }

engine::Routine Scaler::Pulsing() {
    co_await engine::WaitForSeconds(Extensions::GetRandom(startPause));
    for (;;) {
        engine::DOScale(transform(), axis * minMaxScale.x, scaleTime.x);
        // Waits out the tween plus a random pause, so the two scalings do not overlap: 0.3 s and a
        // pause of 0.2 give 0.5.
        co_await engine::WaitForSeconds(scaleTime.x + Extensions::GetRandom(pauseTime));
        engine::DOScale(transform(), axis * minMaxScale.y, scaleTime.y);
        co_await engine::WaitForSeconds(scaleTime.y + Extensions::GetRandom(pauseTime));
    }
}
