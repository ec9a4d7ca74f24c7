/*
 * Turns elapsed time into an applied value for one tween, and holds the chained options that
 * configure it. GoTo is the centre: it works out round and progress from the seconds since play
 * began, shapes the progress and passes it to the subclass's Apply. Startup waits until the delay
 * has passed or completion is forced, so start values are read at that moment. Handles share one
 * core, and an empty handle ignores every option.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // A loop count of 0 runs as one round; delay 0.5, duration 2 and 3 loops give 6.5 seconds.
    return delay + static_cast<double>(duration) * (loops == 0 ? 1 : loops);
}

float TweenCore::Shape(float t) const { return curve ? curve(t) : EvaluateEase(ease, t, overshoot); }

void TweenCore::EnsureStarted() {
    if (started_) return;
    started_ = true;
    Startup();
    // Follows Startup so that Distance can use the values read there: distance 10 at speed 5
    // becomes a duration of 2.
    if (speedBased) duration = duration > 0.0f ? static_cast<float>(Distance() / duration) : 0.0f;
}

bool TweenCore::GoTo(double position) {
    if (TargetGone()) {
        Kill();
        return false;
    }
    if (position < delay) return false;
    EnsureStarted();
    const double local = position - delay;
    const int rounds = loops == 0 ? 1 : loops;
    int round = 0;
    float t = 1.0f;
    bool done = false;
    // The epsilon ends a tween whose summed frame times fall just short, such as 1.9999995 of 2
    // seconds. t stays 1 here, so the last round's end is applied, not the next round's start.
    if (duration <= 0.0f || (rounds > 0 && local >= static_cast<double>(duration) * rounds - kTweenTimeEpsilon)) {
        round = rounds > 0 ? rounds - 1 : 0;
        done = true;
    } else {
        // With duration 2, a local time of 5 is round 2 at t 0.5.
        round = static_cast<int>(std::floor(local / duration));
        t = static_cast<float>((local - static_cast<double>(round) * duration) / duration);
    }
    // Flipped before shaping, so the way back retraces the same eased values; two yoyo rounds
    // finish at t 0.
    if (loopType == LoopType::Yoyo && round % 2 == 1) t = 1.0f - t;
    Apply(Shape(t), round);
    if (onUpdate) onUpdate();
    return done;
}

void TweenCore::Rewind() {
    if (started_ && !TargetGone()) Apply(Shape(0.0f), 0);
}

void TweenCore::CompleteNow() {
    if (killed) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    EnsureStarted();
    if (loops < 0) {
        Apply(Shape(1.0f), 0);
        if (onUpdate) onUpdate();
    } else {
        GoTo(FullDuration());
    }
    // OnUpdate may have killed the tween, or its target may be gone; OnComplete is then withheld.
    if (killed) return;
    Kill();
    if (onComplete) onComplete();
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->ease = ease;
        // Shape prefers a custom curve, so a leftover one would hide the new ease.
        core_->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    SetEase(ease);
    if (core_) core_->overshoot = overshoot;
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    return SetEase([curve](float t) { return curve.Evaluate(t); });
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (core_) core_->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (core_) {
        core_->loops = loops;
        core_->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    // EnsureStarted converts the speed only once, so a later change is ignored.
    if (core_ && !core_->started()) core_->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_ && !core_->started()) core_->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (core_) {
        core_->target = target;
        // Drops an earlier object's life token, which would otherwise still end this tween with
        // that object.
        core_->targetLife.reset();
    }
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) {
        core_->target = target;
        core_->targetLife = target ? target->Life() : nullptr;
    }
    return *this;
}

Tween& Tween::OnPlay(std::function<void()> callback) {
    if (core_) core_->onPlay = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete)
        core_->CompleteNow();
    else
        core_->Kill();
}

void Tween::Complete() {
    if (IsActive()) core_->CompleteNow();
}

void Tween::Pause() {
    if (core_) core_->playing = false;
}

void Tween::Play() {
    if (!core_ || core_->playing) return;
    core_->playing = true;
    // Makes the manager deliver OnPlay again on resuming.
    core_->playFired = false;
}

}  // namespace engine
