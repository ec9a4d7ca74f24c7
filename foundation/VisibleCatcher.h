#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Tells when the renderers of its object come into and go out of any camera's view, once it has
// had time to settle after being created.
class VisibleCatcher : public engine::Component {
public:
    float startWorkTimeout = 2.0f;
    // also the renderers below it: a character's catcher sits on the holder of a model that is
    // put together after the catcher starts
    bool includeChildren = false;

    engine::Event<> OnVisible;
    engine::Event<> OnInvisible;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool armed_ = false;
    bool visible_ = false;
};
