#pragma once
#include "engine/core/Engine.h"

// The advertisement marker icon: follows the SDK's switch "vlogo" each time it is shown.
class ADIconShow : public engine::Component {
public:
    engine::Ref<engine::GameObject> switchOn;
    engine::Ref<engine::GameObject> switchOff;

protected:
    void OnEnable() override;
};
