/*
 * Answers a component's queries from its game object, and passes activation and routine requests
 * to the current Engine. Without a game object the queries give null, an empty name or index 0.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Returned by reference, so it must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object only the flag changes; ActivateComponent reads it when the component
    // is next activated.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    Engine& engine = Engine::Current();
    if (value)
        engine.ActivateComponent(this);
    else
        engine.DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

CreationOrder Component::creationOrder() const { return {gameObject_ ? gameObject_->creationIndex() : 0, indexOnObject_}; }

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Current().routines().Start(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

}  // namespace engine
