#include "engine/animation/AnimationSystem.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::AfterLateUpdate() {
    // handles first: an event may make or destroy animators
    std::vector<Ref<Animator>> advancing;
    for (Animator* animator : animators.Members()) advancing.emplace_back(animator);
    const float dt = static_cast<float>(Time::deltaTime());
    for (const Ref<Animator>& animator : advancing)
        if (animator && animator->isActiveAndEnabled()) animator->Advance(dt);
}

}  // namespace engine
