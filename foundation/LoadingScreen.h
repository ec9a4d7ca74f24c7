#pragma once
#include <string>

#include "engine/core/Engine.h"

namespace engine::ui {
class Text;
}

namespace Harlix::UI {

// An animated loading label: the text followed by 0 to 3 cycling dots.
class LoadingScreen : public engine::Component {
public:
    engine::Ref<engine::ui::Text> loadingTMP;
    std::string loadingText = "Loading";
    float dotsSpeed = 1.0f;

protected:
    void Update() override;
};

}  // namespace Harlix::UI
