#pragma once

namespace engine {

class GameObject;

// An engine module (input, physics, tweens, animation, rendering ...) with hooks at its
// places in the frame.
class System {
public:
    virtual ~System() = default;
    virtual void PreUpdate() {}                    // input
    virtual void FixedStep(float /*dt*/) {}        // physics, after FixedUpdate
    virtual void AfterRoutines() {}                // tweens
    virtual void AfterLateUpdate() {}              // animation events
    virtual void Render() {}                       // drawing
    virtual void EndOfFrame() {}                   // after end-of-frame routines
    virtual void OnObjectDestroyed(GameObject&) {} // before the object is freed
};

}  // namespace engine
