#pragma once
#include "engine/json/Fields.h"
#include "engine/render/Camera.h"
#include "foundation/MonoSingleton.h"

// Shakes the camera on its own object (hits, landings, merges).
class CameraShaker : public MonoSingleton<CameraShaker> {
public:
    // A shake as each caller sets it up.
    struct CameraShakePreset {
        float duration = 0.0f;
        float strench = 3.0f;  // strength
        int vibrato = 10;
        float randomless = 90.0f;  // randomness in degrees
        bool fadeout = true;
        FIELDS(duration, strench, vibrato, randomless, fadeout)
    };

    engine::Ref<engine::Camera> camera;

    // A shake on game time, after ending the camera's running shakes at their end.
    void Shake(const CameraShakePreset& preset);
    // The same, on game time when isUseTimeScale is set and on real time otherwise.
    void Shake(const CameraShakePreset& preset, bool isUseTimeScale);

protected:
    void Awake() override;
};
