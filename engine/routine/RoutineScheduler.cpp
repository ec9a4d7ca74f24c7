/*
 * Keeps started coroutines by id and resumes them when their waits end. Start stores a routine and
 * runs it at once to its first wait; Advance resumes a body, then files it in the queue that
 * matches its new wait or ends it. Resume collects candidate ids from the queues, checks owner and
 * wait, then unfiles and advances the ready ones. The entries, the owner index and the queues must
 * agree, so a routine is removed through Kill, which updates all of them.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Tolerance in seconds, so that rounding can't cost a wait an extra frame: a target of 1.0 is due
// at 0.9999999999. TakeDue and Ready must share it, or an id could be collected and then turned
// down.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// Sorting makes frames go in start order, whatever order the hash map holds them in.
RoutineScheduler::~RoutineScheduler() {
    std::vector<int> ids;
    for (const auto& [id, entry] : entries_) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (int id : ids)
        if (Routine::Handle handle = entries_.at(id).handle) handle.destroy();
}

// Takes over the coroutine frame. When the start is refused, the routine parameter destroys the
// frame on return, and none of the body has run because it is created suspended.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->IsAlive() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + (owner ? owner->name() : std::string("?")) +
                     "' is inactive!");
        return {};
    }
    const int id = nextId_++;
    entries_.emplace(id, Entry{Ref<Component>(owner), owner, routine.Release()});
    byOwner_[owner].push_back(id);
    if (!Advance(id)) return {};
    return {id};
}

bool RoutineScheduler::Advance(int id) {
    Routine::Handle handle = entries_.at(id).handle;
    // Kept on the stack because a body may start or await another routine, which enters Advance
    // again through Start.
    Component* outerOwner = currentOwner_;
    Routine::Handle outerRunning = running_;
    currentOwner_ = entries_.at(id).owner.Get();
    running_ = handle;
    handle.resume();
    currentOwner_ = outerOwner;
    running_ = outerRunning;
    // the body may have stopped its own routine
    auto it = entries_.find(id);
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
    // running_ was put back above, so Kill destroys this frame instead of sparing it as the
    // running one.
    if (handle.promise().finished || handle.promise().error) {
        Kill(id);
        return false;
    }
    File(it->second, id);
    return true;
}

void RoutineScheduler::File(Entry& entry, int id) {
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::ScaledSeconds:
        case RoutineWait::Kind::RealSeconds:
            // The wake time is kept in the entry because Unfile needs the same pair to erase it. A
            // NaN must not reach the set, since it would break the ordering the set relies on.
            entry.queue = wait.kind == RoutineWait::Kind::ScaledSeconds ? Queue::ScaledTime : Queue::RealTime;
            // a wait of no number never ends, like an endless one
            entry.wakeTime = std::isnan(wait.until) ? std::numeric_limits<double>::infinity() : wait.until;
            (entry.queue == Queue::ScaledTime ? scaledWaits_ : realWaits_).insert({entry.wakeTime, id});
            break;
        case RoutineWait::Kind::EndOfFrame:
            entry.queue = Queue::EndOfFrame;
            endOfFrame_.insert(id);
            break;
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::Until:
            entry.queue = Queue::EachFrame;
            eachFrame_.insert(id);
            break;
    }
}

// Erases by the stored pair, so wakeTime must not change while the routine is filed. With
// Queue::None this does nothing, as when a running routine stops itself.
void RoutineScheduler::Unfile(Entry& entry, int id) {
    switch (entry.queue) {
        case Queue::None: break;
        case Queue::ScaledTime: scaledWaits_.erase({entry.wakeTime, id}); break;
        case Queue::RealTime: realWaits_.erase({entry.wakeTime, id}); break;
        case Queue::EachFrame: eachFrame_.erase(id); break;
        case Queue::EndOfFrame: endOfFrame_.erase(id); break;
    }
    entry.queue = Queue::None;
}

void RoutineScheduler::Kill(int id) {
    auto it = entries_.find(id);
    // Ids start at 1, so the 0 of an empty handle ends here, as does a routine that has already
    // ended.
    if (it == entries_.end()) return;
    Entry& entry = it->second;
    Unfile(entry, id);
    if (auto owned = byOwner_.find(entry.ownerKey); owned != byOwner_.end()) {
        std::erase(owned->second, id);
        if (owned->second.empty()) byOwner_.erase(owned);
    }
    // Copied out because erasing the entry ends the reference. The entry goes before the frame, so
    // destructors run by destroy() already find the routine gone.
    const Routine::Handle handle = entry.handle;
    entries_.erase(it);
    // a routine that stops itself is destroyed once its body has suspended (see Advance)
    if (handle && handle != running_) handle.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) { Kill(handle.id); }

void RoutineScheduler::StopAll(const Component* owner) {
    auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return;
    // A copy, because Kill shrinks this vector and finally erases it. Going backwards stops the
    // newest first: ids 3 and 7 go as 7, then 3.
    const std::vector<int> ids = owned->second;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) Kill(*it);
}

bool RoutineScheduler::Ready(const RoutineWait& wait, bool endOfFrame) const {
    const TimeState& t = Engine::Current().time();
    if (wait.kind == RoutineWait::Kind::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    // A 0 s wait begun on frame 10 has already reached its target, but this holds it until frame
    // 11. End-of-frame waits returned above, so they may resume on the frame they began.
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

void RoutineScheduler::TakeDue(const WakeTimes& waits, double now, std::vector<int>& out) {
    for (const auto& [wakeTime, id] : waits) {
        // The set is ordered by wake time, so nothing after the first later entry can be due.
        if (wakeTime > now + kTimeEpsilon) break;
        out.push_back(id);
    }
}

void RoutineScheduler::Resume(bool endOfFrame) {
    // the routines that may be due, taken before any runs: those started or filed again on the way wait for the next pass
    std::vector<int> due;
    if (endOfFrame) {
        due.assign(endOfFrame_.begin(), endOfFrame_.end());
    } else {
        const TimeState& t = Engine::Current().time();
        TakeDue(scaledWaits_, t.time, due);
        TakeDue(realWaits_, t.realtimeSinceStartup, due);
        due.insert(due.end(), eachFrame_.begin(), eachFrame_.end());
        // Ids grow with each start, so sorting merges the three sources into start order: 9 and 2
        // from the timed waits and 4 from the frame list run as 2, 4, 9.
        std::sort(due.begin(), due.end());
    }
    for (int id : due) {
        auto it = entries_.find(id);
        // A routine resumed earlier in this loop may have stopped this one.
        if (it == entries_.end()) continue;
        Entry& entry = it->second;
        const Component* owner = entry.owner.Get();
        // An inactive owner ends the routine rather than pausing it. This is checked only when the
        // routine is a candidate, so a long timed wait stays listed until its wake time.
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            Kill(id);
            continue;
        }
        if (!Ready(entry.handle.promise().wait, endOfFrame)) continue;
        // Must come before Advance, which may file the routine under a new wait and overwrite the
        // queue and wake time needed to erase the old place.
        Unfile(entry, id);
        Advance(id);
    }
}

}  // namespace engine
