#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// A named state of an animator: the clip it plays and how fast.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;

    // seconds one round of the state takes at speed 1 of the animator
    float length() const;
};

// The states an animator can play; several animators share one controller. The first state is
// the one an animator starts in.
class AnimatorController {
public:
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    // nullptr when there is no state of that name
    const AnimatorState* Find(const std::string& name) const;
    const std::vector<AnimatorState>& states() const { return states_; }

private:
    std::vector<AnimatorState> states_;
};

}  // namespace engine
