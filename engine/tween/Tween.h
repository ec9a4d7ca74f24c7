#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
struct AnimationCurve;

// Frame times are floats and add up to a hair under round numbers; times this close count as reached.
inline constexpr double kTweenTimeEpsilon = 1e-6;

// How a looping tween begins its next round.
enum class LoopType {
    Restart,      // from the start again
    Incremental,  // from where the last round ended, by the same change
    Yoyo,         // back and forth
};

// The state of one running tween or sequence; game code holds it through a Tween handle.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // settings
    float duration = 0.0f;  // or a speed in units per second when speedBased
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::function<float(float)> curve;  // replaces the ease when set
    int loops = 1;                      // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool speedBased = false;
    bool relative = false;
    const void* target = nullptr;
    std::shared_ptr<LifeToken> targetLife;  // set when the target is a scene object
    std::function<void()> onPlay, onUpdate, onComplete;

    // state
    double elapsed = 0.0;  // since play began, delay included
    int createdFrame = 0;
    bool playing = true;
    bool playFired = false;  // OnPlay delivered since play began or resumed
    bool killed = false;
    bool inSequence = false;

    // Delay plus every round; infinite for endless loops.
    double FullDuration() const;
    bool TargetGone() const { return targetLife && !targetLife->alive; }
    bool started() const { return started_; }

    // Moves the tween to `position` seconds after its play began (delay included), applying the
    // value; returns true once the last round has ended.
    bool GoTo(double position);
    // Puts the value back at its start (sequences rewinding a round).
    void Rewind();
    // Jumps to the end of the last round (the first one for endless loops), firing OnComplete.
    void CompleteNow();
    // Ends the tween where it is (a sequence ends its tweens too).
    virtual void Kill() { killed = true; }

protected:
    // Reads the start values on the first frame after the delay.
    virtual void Startup() {}
    // Sets the value for eased progress e of the given round (0 first).
    virtual void Apply(float e, int round) = 0;
    // Rounds an incremental loop has added on top of the first one.
    int IncrementalRounds(int round) const { return loopType == LoopType::Incremental ? round : 0; }
    float Shape(float t) const;
    // Distance a speed-based tween covers in one round.
    virtual double Distance() const { return 1.0; }

private:
    void EnsureStarted();
    bool started_ = false;
};

// A cheap handle on a tween; reads as dead once the tween was killed or completed.
// Every option returns the handle so options chain.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // options
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    // an editor curve over [0, 1]
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // true: runs on real time, also while the game's time scale is 0
    Tween& SetUpdate(bool unscaledTime);
    // the duration given at creation is read as a speed in units per second
    Tween& SetSpeedBased(bool speedBased = true);
    // the end value is added to the start value
    Tween& SetRelative(bool relative = true);
    // a plain key for DOKill / DOComplete by target
    Tween& SetTarget(const void* target);
    // a scene object: also kills the tween, untouched, once the object is destroyed
    Tween& SetTarget(const Object* target);
    // after the delay, and again each time the tween plays on after a pause
    Tween& OnPlay(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // control
    // Stops the tween where it is; with complete, jumps to the end first and fires OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end, fires OnComplete and ends the tween.
    void Complete();
    void Pause();
    void Play();
    bool IsActive() const { return core_ && !core_->killed; }
    bool IsPlaying() const { return IsActive() && core_->playing; }
    float Duration() const { return core_ ? core_->duration : 0.0f; }

    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
