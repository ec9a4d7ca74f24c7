#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // the toggles of the group, in the order they joined
    std::vector<Toggle*> toggles() const;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // turns every other toggle off
    void NotifyToggleOn(Toggle* toggle);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
