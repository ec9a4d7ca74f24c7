/*
 * Plays tweens and callbacks, each placed at a time, as one tween. The Sequence methods only build
 * the list of entries and stretch the duration; playing goes through Apply, which turns progress
 * into a time of the round and has RunTo bring the entries to it. The reached and done flags of an
 * entry tell RunTo what has already been started, finished or called.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Time a tween takes inside a sequence (an endless loop counts one round).
double LengthInSequence(const TweenCore& tween) {
    // An endless tween with delay 0.5 and duration 2 counts 2.5, so what is appended after it gets
    // a finite start.
    return tween.loops < 0 ? tween.delay + tween.duration : tween.FullDuration();
}
}  // namespace

void SequenceCore::Place(double at, std::shared_ptr<TweenCore> tween) {
    // Worked out before the push, which moves the tween away.
    const double end = at + LengthInSequence(*tween);
    entries_.push_back({at, std::move(tween), nullptr});
    // The duration only grows: a 1 second tween placed at 1 leaves a 3 second sequence at 3.
    duration = static_cast<float>(std::max(static_cast<double>(duration), end));
}

void SequenceCore::Place(double at, std::function<void()> callback) {
    entries_.push_back({at, nullptr, std::move(callback)});
    duration = static_cast<float>(std::max(static_cast<double>(duration), at));
}

void SequenceCore::ShiftAll(double seconds) {
    for (Entry& entry : entries_) entry.at += seconds;
    duration += static_cast<float>(seconds);
}

void SequenceCore::Kill() {
    TweenCore::Kill();
    for (Entry& entry : entries_)
        if (entry.tween) entry.tween->Kill();
}

void SequenceCore::RewindAll() {
    // Goes backwards through the order of adding, so where several tweens drive one property, the
    // one added first is rewound last and its start value stands.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->tween && it->reached) it->tween->Rewind();
        it->reached = it->done = false;
    }
}

void SequenceCore::Apply(float e, int round) {
    // If a 2 second restart loop steps from 0.9 of one round to 0.1 of the next, it runs to 2,
    // rewinds, then runs to 0.2, so late callbacks are not lost. A yoyo clears no flags here, so
    // its callbacks run once in all.
    if (round != lastRound_) {
        // a new round finishes the last one first; a yoyo runs back through its tweens instead
        if (loopType != LoopType::Yoyo) {
            RunTo(duration);
            RewindAll();
        }
        lastRound_ = round;
    }
    RunTo(static_cast<double>(e) * duration);
}

void SequenceCore::RunTo(double now) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        // The tolerance lets an entry start on time when float rounding leaves now just short of
        // it.
        const bool due = now + kTweenTimeEpsilon >= entry.at;
        if (entry.callback) {
            if (due && !entry.done) {
                entry.done = true;
                // Copied because the callback may add to this sequence, which can move the entries
                // in memory. The entry is marked done first and not touched after the call.
                const auto callback = entry.callback;
                callback();
            }
            continue;
        }
        const std::shared_ptr<TweenCore> tween = entry.tween;
        if (tween->killed) continue;
        if (!due) {
            // Time ran back to before this tween, so it is undone and onPlay can fire again later.
            if (entry.reached) tween->Rewind();
            entry.reached = entry.done = false;
            continue;
        }
        // a finished tween leaves its property to the tweens after it
        if (entry.done && now - entry.at + kTweenTimeEpsilon >= LengthInSequence(*tween)) continue;
        if (!entry.reached) {
            entry.reached = true;
            if (tween->onPlay) tween->onPlay();
        }
        // Time is counted from the tween's own start; an entry due only through the tolerance
        // would otherwise get a negative time.
        const bool finished = tween->GoTo(std::max(0.0, now - entry.at));
        if (finished && !entry.done) {
            entry.done = true;
            if (tween->onComplete) tween->onComplete();
        } else if (!finished) {
            // Time ran back into the tween, so finishing again calls onComplete again.
            entry.done = false;
        }
    }
}

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    Tweens().Add(core);
    return Sequence(core);
}

bool Sequence::Adopt(const Tween& tween) {
    if (!tween.IsActive()) return false;
    tween.core()->inSequence = true;
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (!core_ || !Adopt(tween)) return *this;
    // Saved before Place raises the duration, so a following Join starts together with this tween
    // and not after it.
    sequence()->lastStart = sequence()->duration;
    sequence()->Place(sequence()->duration, tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!core_ || !Adopt(tween)) return *this;
    sequence()->Place(sequence()->lastStart, tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (!core_ || !Adopt(tween)) return *this;
    sequence()->Place(atTime, tween.core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (!core_ || !Adopt(tween)) return *this;
    // Shifts first, or the new tween would be moved too. A 1 second tween put before an entry at 0
    // moves that entry to 1.
    sequence()->ShiftAll(LengthInSequence(*tween.core()));
    sequence()->lastStart = 0.0;
    sequence()->Place(0.0, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The gap has no entry of its own; the next Append simply starts later, and Join still uses
    // the last tween's start.
    if (core_) sequence()->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) sequence()->ShiftAll(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) sequence()->Place(sequence()->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (core_) sequence()->Place(atTime, std::move(callback));
    return *this;
}

}  // namespace engine
