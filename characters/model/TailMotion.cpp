/*
 * Swings a part around its starting rotation by a sine angle, computed afresh from the rest turn
 * each frame so no drift builds up.
 */
#include "characters/model/TailMotion.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace model {

void TailMotion::Start() { rest_ = transform()->localRotation(); }

void TailMotion::Update() {
    if (!motionEnabled || rootToParent) {
        transform()->SetLocalRotation(rest_);
        return;
    }
    // Runs on only while swinging, so the sway resumes where it stopped.
    phase_ += engine::Time::deltaTime() * frequency * 6.2831853f;
    const float angle = amplitude * std::sin(phase_);
    transform()->SetLocalRotation(rest_ * engine::Transform::Euler({0.0f, angle, 0.0f}));
}

}  // namespace model
