#pragma once
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

// Runs every started routine; owned by the engine. A frame's cost follows the routines that are
// due: timed waits are kept ordered by wake time, the others in lists of their own, and each
// routine is found by its id and by its owner.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    // Resumes the routines whose wait is over, in the order they were started (end-of-frame
    // waits only when endOfFrame is set).
    void Resume(bool endOfFrame);
    int runningCount() const { return static_cast<int>(entries_.size()); }
    bool IsRunning(RoutineHandle handle) const { return entries_.contains(handle.id); }

private:
    friend class Routine;
    // where a suspended routine is filed until it may resume
    enum class Queue { None, ScaledTime, RealTime, EachFrame, EndOfFrame };
    using WakeTimes = std::set<std::pair<double, int>>;  // wake time, routine id
    struct Entry {
        Ref<Component> owner;
        const Component* ownerKey;  // the owner as it was at the start, to find its routines
        Routine::Handle handle;
        Queue queue = Queue::None;
        double wakeTime = 0.0;
    };

    bool Ready(const RoutineWait& wait, bool endOfFrame) const;
    // Runs the routine up to its next wait and files it; returns false when it has ended.
    bool Advance(int id);
    void File(Entry& entry, int id);
    void Unfile(Entry& entry, int id);
    void Kill(int id);
    // ids of routines whose wake time has come, in the order they were started
    static void TakeDue(const WakeTimes& waits, double now, std::vector<int>& out);

    std::unordered_map<int, Entry> entries_;
    std::unordered_map<const Component*, std::vector<int>> byOwner_;
    WakeTimes scaledWaits_;
    WakeTimes realWaits_;
    std::set<int> eachFrame_;   // next frame and conditions: looked at every frame
    std::set<int> endOfFrame_;
    int nextId_ = 1;
    Component* currentOwner_ = nullptr;
    Routine::Handle running_;
};

}  // namespace engine
