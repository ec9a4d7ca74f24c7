#pragma once
#include <functional>

#include "engine/core/Event.h"

namespace engine {

// Progress of something that finishes on a later frame (a scene load or unload, a request).
// A scene load stops at 0.9 until allowSceneActivation is set.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<> completed;

    void Finish() {
        progress = 1.0f;
        isDone = true;
        completed.Invoke();
    }
};

}  // namespace engine
