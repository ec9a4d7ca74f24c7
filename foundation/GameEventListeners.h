#pragma once
#include <memory>
#include <string>

#include "foundation/GameEvent.h"

namespace DataSystem {

// Hooks a scene object to one channel while it is enabled and forwards each raise to its events.
class GameEventListeners : public engine::Component {
public:
    // when above zero, no-payload and int raises arrive this many seconds of game time later
    float delay = 0.0f;
    std::shared_ptr<GameEvent> Event;

    engine::Event<> OnRaiseEmpty;
    EventVector3 OnRaiseVector3;
    EventInt OnRaiseInt;
    EventFloat OnRaiseFloat;
    EventString OnRaiseString;
    EventBool OnRaiseBool;
    EventSomeoneDied OnRaiseObjectFloat;
    EventIntIntVector3 OnRaiseIntVector3;
    EventTransform OnRaiseTransform;
    EventActionBool OnRaiseActionBool;
    std::string MethodToCall;

    void RaiseEmpty();
    void RaiseActionBool(BoolCallback callback) { OnRaiseActionBool.Invoke(std::move(callback)); }
    void RaiseIntVector3(int value, glm::vec3 vector) { OnRaiseIntVector3.Invoke(value, vector); }
    void RaiseVector3(glm::vec3 vector) { OnRaiseVector3.Invoke(vector); }
    void RaiseInt(int value);
    void RaiseTransform(engine::Transform* transform) { OnRaiseTransform.Invoke(transform); }
    void RaiseFloat(float value) { OnRaiseFloat.Invoke(value); }
    void RaiseString(const std::string& value) { OnRaiseString.Invoke(value); }
    void RaiseBool(bool value) { OnRaiseBool.Invoke(value); }
    void RaiseObjectFloat(engine::GameObject* object, float value) { OnRaiseObjectFloat.Invoke(object, value); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DelayedEmpty(float seconds);
    engine::Routine DelayedInt(float seconds, int value);
};

}  // namespace DataSystem
