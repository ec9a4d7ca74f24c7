#pragma once
#include "engine/core/Component.h"

// Destroys its object a while after each time it is enabled; disabling it does not stop that.
class AutoDestroy : public engine::Component {
public:
    float sec = 1.0f;

protected:
    void OnEnable() override;
};
