/*
 * Ties a component's enabled state to its channel registration and passes raises on, at once or
 * through a delay routine.
 */
#include "foundation/GameEventListeners.h"

namespace DataSystem {

void GameEventListeners::OnEnable() {
    if (Event) Event->RegisterListener(this);
}

// Event must still be the channel joined in OnEnable, or the old one keeps its entry.
void GameEventListeners::OnDisable() {
    if (Event) Event->UnregisterListener(this);
}

void GameEventListeners::RaiseEmpty() {
    if (delay > 0.0f)
        StartRoutine(DelayedEmpty(delay));
    else
        OnRaiseEmpty.Invoke();
}

// Each delayed raise starts its own routine with its own copy of the value, so a later raise does
// not replace an earlier one.
void GameEventListeners::RaiseInt(int value) {
    if (delay > 0.0f)
        StartRoutine(DelayedInt(delay, value));
    else
        OnRaiseInt.Invoke(value);
}

engine::Routine GameEventListeners::DelayedEmpty(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    OnRaiseEmpty.Invoke();
}

engine::Routine GameEventListeners::DelayedInt(float seconds, int value) {
    co_await engine::WaitForSeconds(seconds);
    OnRaiseInt.Invoke(value);
}

}  // namespace DataSystem
