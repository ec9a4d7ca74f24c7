/*
 * Delivers a raise to everything attached to a channel. The typed raises share one template, which
 * walks the listener list backwards, then runs the channel's own callback and last the default
 * channel; they differ in the payload they hand on. Listeners join and leave through the register
 * pair, even in the middle of a raise.
 */
#include "foundation/GameEvent.h"

#include <algorithm>

#include "foundation/GameEventListeners.h"

namespace DataSystem {

template <class Deliver, class Own>
void GameEvent::Raise(Deliver&& deliver, Own&& own) {
    // the list is re-read after each call, so a listener may leave during its own call
    for (int i = static_cast<int>(listeners.size()) - 1; i >= 0; --i) {
        // One call can remove several entries and leave i past the end. If the call at i = 2
        // leaves a single entry, i = 1 is skipped and i = 0 is still read.
        if (i >= static_cast<int>(listeners.size())) continue;
        if (GameEventListeners* listener = listeners[static_cast<std::size_t>(i)].Get()) deliver(*listener);
    }
    own();
    // The payload is dropped here. A chain of default channels must not lead back to this one, or
    // the raises would recurse without end.
    if (DefaultGameEventTOCall) DefaultGameEventTOCall->RaiseEmpty();
}

void GameEvent::RaiseEmpty() {
    Raise([&](GameEventListeners& l) { l.RaiseEmpty(); }, [&] { if (OnRaiseEmpty) OnRaiseEmpty(); });
}

// The own step is empty, so the raise reaches just the listeners and the default channel.
void GameEvent::RaiseActionBool(BoolCallback callback) {
    Raise([&](GameEventListeners& l) { l.RaiseActionBool(callback); }, [] {});
}

void GameEvent::RaiseIntVector3(int value, glm::vec3 vector) {
    Raise([&](GameEventListeners& l) { l.RaiseIntVector3(value, vector); }, [&] { if (OnRaiseIntVector3) OnRaiseIntVector3(value, vector); });
}

void GameEvent::RaiseVector3(glm::vec3 vector) {
    Raise([&](GameEventListeners& l) { l.RaiseVector3(vector); }, [&] { if (OnRaiseVector3) OnRaiseVector3(vector); });
}

void GameEvent::RaiseInt(int value) {
    Raise([&](GameEventListeners& l) { l.RaiseInt(value); }, [&] { if (OnRaiseInt) OnRaiseInt(value); });
}

void GameEvent::RaiseTransform(engine::Transform* transform) {
    Raise([&](GameEventListeners& l) { l.RaiseTransform(transform); }, [&] { if (OnRaiseTransform) OnRaiseTransform(transform); });
}

void GameEvent::RaiseFloat(float value) {
    Raise([&](GameEventListeners& l) { l.RaiseFloat(value); }, [&] { if (OnRaiseFloat) OnRaiseFloat(value); });
}

void GameEvent::RaiseString(const std::string& value) {
    Raise([&](GameEventListeners& l) { l.RaiseString(value); }, [&] { if (OnRaiseString) OnRaiseString(value); });
}

void GameEvent::RaiseBool(bool value) {
    Raise([&](GameEventListeners& l) { l.RaiseBool(value); }, [&] { if (OnRaiseBool) OnRaiseBool(value); });
}

void GameEvent::RaiseObjectFloat(engine::GameObject* object, float value) {
    Raise([&](GameEventListeners& l) { l.RaiseObjectFloat(object, value); }, [&] { if (OnSomeoneDied) OnSomeoneDied(object, value); });
}

void GameEvent::RegisterListener(GameEventListeners* listener) {
    const std::string& objectName = listener->gameObject()->name();
    if (std::find(registeredListeners.begin(), registeredListeners.end(), objectName) == registeredListeners.end())
        registeredListeners.push_back(objectName);
    // Compared by address, so enabling the same listener again does not double its calls.
    const bool present = std::any_of(listeners.begin(), listeners.end(), [&](const auto& l) { return l.Get() == listener; });
    if (!present) listeners.emplace_back(listener);
}

// Also drops entries whose listener is gone; the name stays in registeredListeners.
void GameEvent::UnregisterListener(GameEventListeners* listener) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [&](const auto& l) { return l.Get() == listener || !l; }),
                    listeners.end());
}

}  // namespace DataSystem
