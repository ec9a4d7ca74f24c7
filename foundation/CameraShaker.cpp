/*
 * Finds the camera on its own object at Awake and shakes its position with tweens that have the
 * camera as target.
 */
#include "foundation/CameraShaker.h"

#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void CameraShaker::Awake() {
    MonoSingleton::Awake();
    camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("Camera not found!");
        engine::Destroy(this);
    }
}

void CameraShaker::Shake(const CameraShakePreset& preset) { Shake(preset, true); }

void CameraShaker::Shake(const CameraShakePreset& preset, bool isUseTimeScale) {
    if (!camera) return;
    // the shakes belong to the camera, so its moves (tweens of its transform) run on
    engine::DOKill(camera.Get(), true);
    // The old shake was completed, not just cut, so this one starts from the rest position and
    // offsets don't add up.
    engine::DOShakePosition(camera->transform(), preset.duration, preset.strench, preset.vibrato, preset.randomless,
                            preset.fadeout)
        .SetUpdate(!isUseTimeScale)
        .SetTarget(camera.Get());
}
