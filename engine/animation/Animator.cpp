/*
 * Keeps one playing state and, during a fade, the one being left. Advance drives a frame: it steps
 * both states, gathers the names of the events they crossed, poses the parts and only then raises
 * the events, so handlers see the finished pose and may start another state. Poses are written as
 * rest pose plus offset, with the rest pose taken when a path is first bound. Playing states point
 * into the controller's list of states, so that list must not change while they are in use.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// a loop shorter than a frame must not spin for ever
constexpr int kMaxRoundsPerStep = 64;
}  // namespace

void Animator::OnEnable() { Engine::Current().GetOrAddSystem<AnimationSystem>().animators.Add(this); }

void Animator::OnDisable() { Engine::Current().GetOrAddSystem<AnimationSystem>().animators.Remove(this); }

// Both playing states point into the old controller, so they are dropped with it. The next Advance
// begins with the new controller's first state.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    current_.reset();
    previous_.reset();
}

bool Animator::HasState(const std::string& stateName) const {
    return controller_ && controller_->Find(stateName) != nullptr;
}

void Animator::Play(const std::string& stateName) { Start(stateName, 0.0f); }

// The fade is a share of the new state's length, not of the old one's: 0.25 of a state lasting 2 s
// fades for 0.5 s of animator time. A negative share counts as 0 and switches at once.
void Animator::CrossFade(const std::string& stateName, float normalizedTransition, int /*layer*/) {
    const AnimatorState* state = controller_ ? controller_->Find(stateName) : nullptr;
    if (!state) return;
    Start(stateName, std::max(0.0f, normalizedTransition) * state->length());
}

void Animator::Start(const std::string& stateName, float fadeSeconds) {
    const AnimatorState* state = controller_ ? controller_->Find(stateName) : nullptr;
    if (!state) return;
    // Only two states are ever blended. A fade begun during another one drops the state that was
    // already fading out and fades from the current one.
    if (current_ && fadeSeconds > 0.0f) {
        previous_ = current_;
        fadeDuration_ = fadeSeconds;
        fadeElapsed_ = 0.0f;
    } else {
        previous_.reset();
    }
    current_ = Playing{state, 0.0f, true};
}

std::string Animator::currentStateName() const { return current_ ? current_->state->name : std::string(); }

float Animator::currentStateTime() const { return current_ ? current_->time : 0.0f; }

float Animator::transitionWeight() const {
    if (!previous_ || fadeDuration_ <= 0.0f) return 1.0f;
    return std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
}

// An event counts when its time lies after from and up to to, so one that falls on a frame
// boundary is raised once, not twice. The start itself is included only for a fresh state or a new
// round. With a looping clip of 1 s at 0.9 and a step of 0.3, the first round collects (0.9, 1],
// the second [0, 0.2], and the time ends at 0.2.
void Animator::Step(Playing& playing, float dt, std::vector<std::string>& events) const {
    const AnimationClip* clip = playing.state->clip.get();
    // The sign of the state's speed is ignored, so a negative speed still plays forwards.
    const float delta = dt * std::abs(playing.state->speed);
    // Returning before fresh is cleared keeps events at time 0 due while the animator is frozen.
    if (!clip || delta <= 0.0f) return;
    const auto collect = [&](float from, float to, bool fromIncluded) {
        for (const AnimationEvent& e : clip->events)
            if ((e.time > from || (fromIncluded && e.time == from)) && e.time <= to) events.push_back(e.name);
    };
    float from = playing.time;
    float to = playing.time + delta;
    bool fromIncluded = playing.fresh;
    playing.fresh = false;
    if (!clip->loop) {
        // A clip that does not loop stays at its end; later steps find to equal to from and
        // collect nothing.
        to = std::min(to, clip->length);
        if (to > from || fromIncluded) collect(from, to, fromIncluded);
        playing.time = to;
        return;
    }
    for (int round = 0; round < kMaxRoundsPerStep; ++round) {
        if (to < clip->length) {
            collect(from, to, fromIncluded);
            playing.time = to;
            return;
        }
        collect(from, clip->length, fromIncluded);
        to -= clip->length;
        from = 0.0f;
        fromIncluded = true;
    }
    // Reached when the step spans more rounds than the limit: the remaining time is folded into
    // the clip, and events of the rounds left over are not collected.
    playing.time = std::fmod(to, clip->length);
}

// The rest pose is read on first use, before this animator has moved the part, and kept from then
// on; reading it again later would add offsets on top of offsets. A path without a part is stored
// too, so it is looked up only once.
Animator::Binding* Animator::Bind(const std::string& path) {
    auto it = bindings_.find(path);
    if (it == bindings_.end()) {
        Binding binding;
        if (Transform* part = path.empty() ? transform() : transform()->Find(path)) {
            binding.part = part;
            binding.restPosition = part->localPosition();
            binding.restRotation = part->localRotation();
            binding.restScale = part->localScale();
        }
        it = bindings_.emplace(path, binding).first;
    }
    return it->second.part ? &it->second : nullptr;
}

// The paths are gathered in full before the loop, because Bind may add to bindings_. A path that
// neither clip moves samples as identity, which writes the rest pose back.
void Animator::ApplyPose() {
    std::vector<std::string> paths = current_->state->clip ? current_->state->clip->Paths() : std::vector<std::string>{};
    if (previous_ && previous_->state->clip)
        for (const std::string& path : previous_->state->clip->Paths())
            if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    // parts an earlier clip moved and this one does not go back to rest
    for (const auto& [path, binding] : bindings_)
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);

    const float weight = transitionWeight();
    for (const std::string& path : paths) {
        Binding* binding = Bind(path);
        if (!binding) continue;
        const auto sample = [&](const Playing& p) {
            return p.state->clip ? p.state->clip->SampleOffset(path, p.time) : PoseOffset{};
        };
        PoseOffset offset = sample(*current_);
        if (previous_) offset = PoseOffset::Blend(sample(*previous_), offset, weight);
        Transform* part = binding->part.Get();
        part->SetLocalPosition(binding->restPosition + offset.position);
        part->SetLocalRotation(binding->restRotation * offset.rotation);
        part->SetLocalScale(binding->restScale * offset.scale);
    }
}

// The state fading out is stepped first, so its events come before those of the current state. It
// is dropped once the fade is over, and the pose then comes from the current state alone.
void Animator::Advance(float dt) {
    if (!controller_ || controller_->states().empty()) return;
    if (!current_) current_ = Playing{&controller_->states().front(), 0.0f, true};
    const float scaled = dt * speed_;
    std::vector<std::string> events;
    if (previous_) {
        Step(*previous_, scaled, events);
        // A negative animator speed does not run the fade backwards.
        fadeElapsed_ += std::max(0.0f, scaled);
        if (fadeElapsed_ >= fadeDuration_) previous_.reset();
    }
    Step(*current_, scaled, events);
    ApplyPose();
    Raise(events);
}

void Animator::Raise(const std::vector<std::string>& events) {
    for (const std::string& name : events) {
        // A handler may destroy this animator, so it is checked again before each use of its
        // members.
        if (!IsAlive()) return;
        OnClipEvent.Invoke(name);
        if (!IsAlive()) return;
        for (AnimationEventReceiver* receiver : gameObject()->GetComponents<AnimationEventReceiver>())
            receiver->OnAnimationEvent(name);
    }
}

}  // namespace engine
