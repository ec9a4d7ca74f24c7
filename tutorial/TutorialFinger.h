#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

// One pointing finger of the tutorial, on screen or in the world: a normal and a pressing image
// under its root. It flies to a target and presses there, drags through a list of targets, or
// visits and taps each in turn. Its routines are its own, so stopping a finger never stops a
// tutorial's loop.
class TutorialFinger : public engine::Component {
public:
    // editor
    engine::Ref<engine::Transform> normal;
    engine::Ref<engine::Transform> press;
    bool isUI = false;  // a screen-space finger: its positions are pixels

    // The root pops in (scale 1 over 0.5 s) or out (scale 0 over 0.3 s).
    static void ShowObject(engine::Transform* object);
    static void HideObject(engine::Transform* object);

    void ShowNormal();
    void ShowPressing();
    // Flies to the target in `moveTime` and presses there until stopped.
    void PressAt(engine::Ref<engine::Transform> target, glm::vec3 offset, float moveTime);
    // Presses and drags through the targets, again and again.
    void Sweep(std::vector<engine::Ref<engine::Transform>> targets, glm::vec3 offset, float moveTime);
    // Visits each target and presses on it, again and again.
    void Visit(std::vector<engine::Ref<engine::Transform>> targets, glm::vec3 offset, float moveTime);
    // Stops every move and press of this finger and jumps its tweens to their end.
    void Stop();
    // Where this finger points at the target: pixels for a screen finger, world units otherwise.
    glm::vec3 PointOf(const engine::Transform& target, glm::vec3 offset) const;
    // what the finger points at now (the first of a list), for scripts that follow it
    const std::vector<engine::Ref<engine::Transform>>& Targets() const { return targets_; }

private:
    engine::Routine PressLoop();
    engine::Routine SweepLoop(glm::vec3 offset, float moveTime);
    engine::Routine VisitLoop(glm::vec3 offset, float moveTime);
    engine::Tween MoveTo(const engine::Transform& target, glm::vec3 offset, float moveTime);
    std::vector<engine::Ref<engine::Transform>> targets_;
};
