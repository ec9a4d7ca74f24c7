/*
 * Holds states in a plain list searched from the front, so the first of two equal names wins.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>

namespace engine {

// A 2 s clip at speed -4 lasts 0.5 s; speed 0 gives the plain clip length instead of dividing by
// zero.
float AnimatorState::length() const {
    const float clipLength = clip ? clip->length : 0.0f;
    return speed != 0.0f ? clipLength / std::abs(speed) : clipLength;
}

void AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    states_.push_back({std::move(name), std::move(clip), speed});
}

// The pointer leads into states_, and a later AddState may invalidate it.
const AnimatorState* AnimatorController::Find(const std::string& name) const {
    for (const AnimatorState& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

}  // namespace engine
