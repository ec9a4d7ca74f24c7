#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// One row of the quality-assurance panel: its button and what the button does.
class QaConsoleButtonPart : public engine::Component {
public:
    // editor
    engine::Ref<engine::ui::Button> clickButton;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Text> buttonText;

    // Sets the button's label and the row's description.
    void Init(const std::string& buttonText, const std::string& descriptionText);
};
