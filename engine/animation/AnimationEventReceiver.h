#pragma once
#include <string>

namespace engine {

// Implemented by a component that wants the clip events of the animator on its own object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& eventName) = 0;
};

}  // namespace engine
