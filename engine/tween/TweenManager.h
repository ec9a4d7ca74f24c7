#pragma once
#include <memory>
#include <random>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

// Runs every tween once per frame, after the routines, in creation order: of two tweens on the
// same property the newer one writes last. Nothing kills a tween on a property automatically.
class TweenManager : public System {
public:
    void AfterRoutines() override;

    // Starts running a new tween from this frame on (its clock starts now).
    void Add(std::shared_ptr<TweenCore> tween);
    // Kills (or completes) every running tween with this target; returns how many.
    int Kill(const void* target, bool complete);
    int Complete(const void* target);
    // running tweens, not counting those inside sequences
    int activeCount() const;
    // the source of shakes' directions (not the game's random source, so shakes never shift its draws)
    std::mt19937& random() { return random_; }

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::mt19937 random_{20240601u};
};

// The running engine's tween manager, added on first use.
TweenManager& Tweens();

// Kills the tweens of a target (jumping them to their end first when complete is set).
int DOKill(const void* target, bool complete = false);
// Jumps the tweens of a target to their end, firing OnComplete.
int DOComplete(const void* target);
// Scene objects are keyed as objects, the way SetTarget stores them, whatever their class.
inline int DOKill(const Object* target, bool complete = false) { return DOKill(static_cast<const void*>(target), complete); }
inline int DOComplete(const Object* target) { return DOComplete(static_cast<const void*>(target)); }

}  // namespace engine
