/*
 * Advances the stand-alone tweens each frame and kills or completes them by target. AfterRoutines
 * adds frame time to a tween's clock, hands the total to GoTo and fires the callbacks around it.
 * Dead tweens and those taken into a sequence are skipped in the loops and erased only after the
 * frame's pass, so indices hold while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void TweenManager::AfterRoutines() {
    const TimeState& time = Engine::Current().time();
    // tweens made by callbacks below start with the next frame
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since a callback may add tweens and reallocate the vector.
        const std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->killed || tween->inSequence) continue;
        if (tween->TargetGone()) {
            tween->Kill();
            continue;
        }
        if (!tween->playing) continue;
        // a tween made during this frame starts counting from this frame's end, as a routine would
        if (tween->createdFrame != time.frameCount)
            tween->elapsed += tween->unscaled ? time.unscaledDeltaTime : time.deltaTime;
        // OnPlay comes ahead of GoTo, so on the first play it runs before the start values are
        // read.
        if (!tween->playFired && tween->elapsed + kTweenTimeEpsilon >= tween->delay) {
            tween->playFired = true;
            if (tween->onPlay) tween->onPlay();
            if (tween->killed) continue;
        }
        if (tween->GoTo(tween->elapsed) && !tween->killed) {
            // Killed before the callback, so handles already read as inactive inside OnComplete.
            tween->Kill();
            if (tween->onComplete) tween->onComplete();
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const auto& t) { return t->killed || t->inSequence; }),
                  tweens_.end());
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tween->createdFrame = Engine::Current().time().frameCount;
    tweens_.push_back(std::move(tween));
}

int TweenManager::Kill(const void* target, bool complete) {
    int killed = 0;
    // The fixed count spares tweens that completion callbacks add. Nothing is erased here, because
    // a callback inside the AfterRoutines loop may be the caller.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->killed || tween->inSequence || tween->target != target) continue;
        if (complete)
            tween->CompleteNow();
        else
            tween->Kill();
        ++killed;
    }
    return killed;
}

int TweenManager::Complete(const void* target) { return Kill(target, true); }

int TweenManager::activeCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed && !t->inSequence; }));
}

TweenManager& Tweens() {
    Engine& engine = Engine::Current();
    if (TweenManager* manager = engine.GetSystem<TweenManager>()) return *manager;
    return engine.AddSystem<TweenManager>();
}

int DOKill(const void* target, bool complete) { return Tweens().Kill(target, complete); }

int DOComplete(const void* target) { return Tweens().Complete(target); }

}  // namespace engine
