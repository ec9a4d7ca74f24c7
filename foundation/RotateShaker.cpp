/*
 * Runs one endless routine that draws a duration, strength and vibrato, starts a shake and waits
 * it out.
 */
#include "foundation/RotateShaker.h"

#include "engine/tween/TransformTweens.h"
#include "foundation/Extensions.h"

void RotateShaker::Start() { StartRoutine(Shaking()); }

engine::Routine RotateShaker::Shaking() {
    for (;;) {
        const float duration = Extensions::GetRandom(rotateTime);
        const float strength = Extensions::GetRandom(rotateStrenth);
        // The cast drops the fraction: a draw of 10.9 gives 10.
        const int vibrato = static_cast<int>(Extensions::GetRandom(rotateVibratto));
        engine::DOShakeRotation(transform(), duration, glm::vec3(strength), vibrato, 90.0f, true);
        co_await engine::WaitForSeconds(duration);
    }
}
