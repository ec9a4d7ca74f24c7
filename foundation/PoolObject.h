#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

// A pooled copy: instead of being destroyed it goes back under its pool's holder, inactive.
class PoolObject : public engine::Component {
public:
    // a timed return is pending
    bool destroyActivated = false;
    engine::Ref<engine::Transform> poolParent;

    // Called when the pool hands the copy out again, before it is activated.
    virtual void OnObjectReuse();
    // Deactivates the copy and puts it back under its pool holder (keeping its world position).
    void Destroy();
    // The same after t seconds of game time; a second call while one is pending is ignored.
    void Destroy(float t);
    void SetPoolParent(engine::Transform* parent) { poolParent = parent; }

private:
    void ReturnToPool();
    engine::Routine DestroyAfter(float t);
};
