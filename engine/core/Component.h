#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
struct RoutineHandle;

// A behaviour attached to a scene object. The engine calls the hooks below at the
// moments their names give; Destroy is deferred to the end of the frame.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    // enabled flag of the component itself; OnEnable/OnDisable follow it while the object is active
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // enabled and on an object active in the hierarchy
    bool isActiveAndEnabled() const;

    // Runs the routine's body at once up to its first wait; it then resumes each frame its wait is over.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and OnDisable not yet
};

}  // namespace engine
