#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// The timeline of a sequence: tweens and callbacks placed at times. Runs as one tween; its
// tweens leave the manager's list and follow the sequence's clock.
class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Place(double at, std::shared_ptr<TweenCore> tween);
    void Place(double at, std::function<void()> callback);
    // Moves everything later by this many seconds (room at the front).
    void ShiftAll(double seconds);
    double lastStart = 0.0;  // where Join puts the next tween
    void Kill() override;

protected:
    void Apply(float e, int round) override;

private:
    struct Entry {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool reached = false;
        bool done = false;
    };
    // plays every tween and callback up to this time of the round
    void RunTo(double now);
    void RewindAll();
    std::vector<Entry> entries_;
    int lastRound_ = 0;
};

// A handle on a sequence; the options of Tween apply to the whole sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    // A new, empty, running sequence.
    static Sequence Create();

    // after everything so far
    Sequence& Append(const Tween& tween);
    // at the start of the last appended, joined or prepended tween
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    // at the front, moving everything else later
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<SequenceCore> core);
    SequenceCore* sequence() const { return static_cast<SequenceCore*>(core_.get()); }
    // takes the tween out of the manager's list; false for a dead handle
    static bool Adopt(const Tween& tween);
};

}  // namespace engine
