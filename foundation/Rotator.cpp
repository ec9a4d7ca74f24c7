/*
 * Runs one endless routine that starts a relative turn and waits for its drawn duration before the
 * next.
 */
#include "foundation/Rotator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/Extensions.h"

void Rotator::Start() { StartRoutine(Rotating()); }

engine::Routine Rotator::Rotating() {
    for (;;) {
        // No new turn starts while the object is inactive in the hierarchy.
        co_await engine::WaitWhile([this] { return !gameObject()->activeInHierarchy(); });
        const float duration = Extensions::GetRandom(time);
        engine::DOLocalRotate(transform(), axis * 360.0f, duration).SetRelative().SetEase(curva);
        co_await engine::WaitForSeconds(duration);
    }
}
