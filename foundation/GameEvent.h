#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"

namespace DataSystem {

class GameEventListeners;

// The editor-bound events a listener forwards to, one payload signature each.
using EventBool = engine::Event<bool>;
using EventFloat = engine::Event<float>;
using EventInt = engine::Event<int>;
using EventString = engine::Event<std::string>;
using EventVector3 = engine::Event<glm::vec3>;
using EventTransform = engine::Event<engine::Transform*>;
using EventSomeoneDied = engine::Event<engine::GameObject*, float>;
using EventIntIntVector3 = engine::Event<int, glm::vec3>;
using BoolCallback = std::function<void(bool)>;
using EventActionBool = engine::Event<BoolCallback>;

// A named channel asset. Raising it calls its listeners from the last registered to the first,
// then its own callback, then its default channel.
class GameEvent {
public:
    // editor label; nothing depends on it
    std::string MethodToCall;
    std::vector<engine::Ref<GameEventListeners>> listeners;

    // code-side callbacks, one per payload kind
    std::function<void()> OnRaiseEmpty;
    std::function<void(glm::vec3)> OnRaiseVector3;
    std::function<void(int)> OnRaiseInt;
    std::function<void(float)> OnRaiseFloat;
    std::function<void(const std::string&)> OnRaiseString;
    std::function<void(bool)> OnRaiseBool;
    std::function<void(engine::GameObject*, float)> OnSomeoneDied;
    std::function<void(int, glm::vec3)> OnRaiseIntVector3;
    std::function<void(engine::Transform*)> OnRaiseTransform;
    std::function<void(BoolCallback)> OnActionBoolRaise;  // kept for the editor; never invoked

    // names of the objects that ever listened, each once (a debugging aid)
    std::vector<std::string> registeredListeners;
    // raised without payload after every raise of this channel
    std::shared_ptr<GameEvent> DefaultGameEventTOCall;

    void RaiseEmpty();
    void RaiseActionBool(BoolCallback callback);
    void RaiseIntVector3(int value, glm::vec3 vector);
    void RaiseVector3(glm::vec3 vector);
    void RaiseInt(int value);
    void RaiseTransform(engine::Transform* transform);
    void RaiseFloat(float value);
    void RaiseString(const std::string& value);
    void RaiseBool(bool value);
    void RaiseObjectFloat(engine::GameObject* object, float value);

    void RegisterListener(GameEventListeners* listener);
    void UnregisterListener(GameEventListeners* listener);
    const std::string& GetMethodToCall() const { return MethodToCall; }

private:
    template <class Deliver, class Own>
    void Raise(Deliver&& deliver, Own&& own);
};

}  // namespace DataSystem
