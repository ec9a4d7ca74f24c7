#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Text;
}

namespace Harlix::UI {

// Shows how many frames each window of at least one second held.
class FPSCounter : public engine::Component {
public:
    engine::Ref<engine::ui::Text> counterText;

protected:
    void Start() override;

private:
    engine::Routine Counting();
};

}  // namespace Harlix::UI
