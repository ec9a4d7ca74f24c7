#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// A handle on a timed routine that runs on an owner and dies with it. It keeps how to make the
// routine, so a copy can run it again.
class CoroutineItem {
public:
    using RoutineMaker = std::function<engine::Routine()>;

    CoroutineItem() = default;
    CoroutineItem(engine::Component* owner, RoutineMaker routine, bool start = true);
    virtual ~CoroutineItem() = default;

    // the same owner and routine, not started
    CoroutineItem Copy() const { return CoroutineItem(owner_.Get(), routine, false); }

    // Starts the routine on the owner and keeps its handle.
    virtual void Start();
    // Stops it on the owner when it was started.
    void Stop();
    engine::RoutineHandle Coroutine() const { return coroutine_; }

private:
    engine::Ref<engine::Component> owner_;
    RoutineMaker routine;
    engine::RoutineHandle coroutine_;
};
