#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/System.h"

namespace engine {

class Animator;

// Advances every enabled animator on an active object by the frame's scaled time, after
// LateUpdate, so clip events reach the game in the same place of every frame, with or without a window.
class AnimationSystem : public System {
public:
    void AfterLateUpdate() override;

    // the enabled animators on active objects, in creation order
    ComponentRegistry<Animator> animators;
};

}  // namespace engine
