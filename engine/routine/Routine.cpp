/*
 * Builds the wait descriptions that coroutines suspend on and manages ownership of coroutine
 * frames. Each wait function fills a RoutineWait, and co_await copies it into the promise, where
 * the scheduler reads it after the body suspends. Awaiting another Routine starts it as a child
 * and gives the parent a condition that holds once the child is gone.
 */
#include "engine/routine/Routine.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

namespace {
RoutineWait MakeWait(RoutineWait::Kind kind, double until = 0.0, std::function<bool()> condition = {}) {
    RoutineWait w;
    w.kind = kind;
    w.until = until;
    w.condition = std::move(condition);
    w.fromFrame = Engine::Current().time().frameCount;
    return w;
}

double Target(double now, double seconds) {
    if (seconds == std::numeric_limits<double>::infinity()) return seconds;
    return now + seconds;
}
}  // namespace

// Frees the frame held so far, then empties other so that the taken frame has a single owner.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    RoutineScheduler& scheduler = Engine::Current().routines();
    Component* owner = scheduler.currentOwner_;
    RoutineHandle child = scheduler.Start(owner, std::move(*this));
    // The handle is also empty when Start refuses the owner, and the parent goes on then too.
    if (!child) return false;  // ended at once: carry on without suspending
    parent.promise().wait = MakeWait(RoutineWait::Kind::Until, 0.0, [&scheduler, child] { return !scheduler.IsRunning(child); });
    parent.promise().wait.fromFrame = -1;  // may resume in the same frame the child ends
    return true;
}

void WaitAwaitable::await_suspend(Routine::Handle h) { h.promise().wait = wait; }

WaitAwaitable WaitForSeconds(double seconds) {
    return {MakeWait(RoutineWait::Kind::ScaledSeconds, Target(Engine::Current().time().time, seconds))};
}
WaitAwaitable WaitForSecondsRealtime(double seconds) {
    return {MakeWait(RoutineWait::Kind::RealSeconds, Target(Engine::Current().time().realtimeSinceStartup, seconds))};
}
// Dividing by 1000.0 keeps fractions: 250 gives 0.25 s, where integer division would give 0.
WaitAwaitable DelayMilliseconds(int milliseconds) { return WaitForSecondsRealtime(milliseconds / 1000.0); }
WaitAwaitable NextFrame() { return {MakeWait(RoutineWait::Kind::NextFrame)}; }
WaitAwaitable WaitForEndOfFrame() { return {MakeWait(RoutineWait::Kind::EndOfFrame)}; }
WaitAwaitable WaitUntil(std::function<bool()> condition) { return {MakeWait(RoutineWait::Kind::Until, 0.0, std::move(condition))}; }
WaitAwaitable WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
// The captured pointer keeps the operation alive during the wait. A null one, as LoadSceneAsync
// returns for an unknown scene, counts as done.
WaitAwaitable WaitFor(std::shared_ptr<AsyncOperation> operation) {
    return WaitUntil([op = std::move(operation)] { return !op || op->isDone; });
}

}  // namespace engine
