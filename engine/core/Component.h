#pragma once
#include <compare>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
struct RoutineHandle;

// Where a component stands in creation order: its object's creation, then its place on the object.
struct CreationOrder {
    long long object = 0;
    int component = 0;
    auto operator<=>(const CreationOrder&) const = default;
};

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
    CreationOrder creationOrder() const;

    // Runs the routine's body at once up to its first wait; it then resumes each frame its wait is over.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The engine calls each of these only on components that have their own: the first call of
    // the empty one tells the engine to stop calling it.
    virtual void Update() { missingHooks_ |= kNoUpdate; }
    virtual void LateUpdate() { missingHooks_ |= kNoLateUpdate; }
    virtual void FixedUpdate() { missingHooks_ |= kNoFixedUpdate; }
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    enum MissingHook : uint8_t { kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4 };
    GameObject* gameObject_ = nullptr;
    int indexOnObject_ = 0;  // counts up per object as components are added
    uint8_t missingHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and OnDisable not yet
};

}  // namespace engine
