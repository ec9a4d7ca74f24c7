#pragma once
#include "engine/core/Component.h"

namespace Harlix::UI {

// One tap hint of the screen; shown while it plays.
class TutorialItem : public engine::Component {
public:
    virtual void Play();
    virtual void Stop();
};

}  // namespace Harlix::UI
