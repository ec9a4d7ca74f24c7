#include "engine/routine/Routine.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;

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
WaitAwaitable DelayMilliseconds(int milliseconds) { return WaitForSecondsRealtime(milliseconds / 1000.0); }
WaitAwaitable NextFrame() { return {MakeWait(RoutineWait::Kind::NextFrame)}; }
WaitAwaitable WaitForEndOfFrame() { return {MakeWait(RoutineWait::Kind::EndOfFrame)}; }
WaitAwaitable WaitUntil(std::function<bool()> condition) { return {MakeWait(RoutineWait::Kind::Until, 0.0, std::move(condition))}; }
WaitAwaitable WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
WaitAwaitable WaitFor(std::shared_ptr<AsyncOperation> operation) {
    return WaitUntil([op = std::move(operation)] { return !op || op->isDone; });
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->IsAlive() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + (owner ? owner->name() : std::string("?")) +
                     "' is inactive!");
        return {};
    }
    entries_.push_back({nextId_++, Ref<Component>(owner), routine.Release()});
    const int id = entries_.back().id;
    if (!Advance(entries_.back())) return {};
    return {id};
}

bool RoutineScheduler::Advance(Entry& entry) {
    const int id = entry.id;
    Routine::Handle handle = entry.handle;
    Component* outerOwner = currentOwner_;
    Routine::Handle outerRunning = running_;
    currentOwner_ = entry.owner.Get();
    running_ = handle;
    handle.resume();
    currentOwner_ = outerOwner;
    running_ = outerRunning;
    // the entry may have moved or been stopped while the body ran
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) {
        handle.destroy();
        return false;
    }
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Routine failed: ") + ex.what());
        } catch (...) {
            Log::Error("Routine failed");
        }
    }
    if (handle.promise().finished || handle.promise().error) {
        Kill(static_cast<std::size_t>(it - entries_.begin()));
        return false;
    }
    return true;
}

void RoutineScheduler::Kill(std::size_t index) {
    Routine::Handle handle = entries_[index].handle;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    // a routine that stops itself is destroyed once its body has suspended (see Advance)
    if (handle && handle != running_) handle.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == handle.id; });
    if (it != entries_.end()) Kill(static_cast<std::size_t>(it - entries_.begin()));
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (i < entries_.size() && entries_[i].owner.Get() == owner) Kill(i);
}

void RoutineScheduler::StopInactive() {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (i >= entries_.size()) continue;
        Component* owner = entries_[i].owner.Get();
        if (!owner || !owner->gameObject()->activeInHierarchy()) Kill(i);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == handle.id; });
}

bool RoutineScheduler::Ready(const RoutineWait& wait, bool endOfFrame) const {
    const TimeState& t = Engine::Current().time();
    if (wait.kind == RoutineWait::Kind::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    if (t.frameCount <= wait.fromFrame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::ScaledSeconds: return t.time + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::RealSeconds: return t.realtimeSinceStartup + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::Until: return !wait.condition || wait.condition();
        case RoutineWait::Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::Resume(bool endOfFrame) {
    StopInactive();
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const auto& e : entries_) ids.push_back(e.id);
    for (int id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;
        Component* owner = it->owner.Get();
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            Kill(static_cast<std::size_t>(it - entries_.begin()));
            continue;
        }
        if (!Ready(it->handle.promise().wait, endOfFrame)) continue;
        Advance(*it);
    }
}

}  // namespace engine
