#include "engine/animation/AnimationSystem.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationSystem::AfterLateUpdate() {
    // handles first: an event may make or destroy animators
    std::vector<Ref<Animator>> animators;
    for (Animator* animator : FindObjectsOfType<Animator>()) animators.emplace_back(animator);
    const float dt = static_cast<float>(Time::deltaTime());
    for (const Ref<Animator>& animator : animators)
        if (animator && animator->IsAlive() && animator->isActiveAndEnabled()) animator->Advance(dt);
}

}  // namespace engine
