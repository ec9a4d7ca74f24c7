#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

// The testers' level console: a button opens and closes its panel, where a typed whole number
// becomes the level shown on the level label.
class QAConsole : public engine::Component {
public:
    // editor
    engine::Ref<engine::ui::Button> showQAConsoleButton;
    engine::Ref<engine::ui::Button> loadLevelButton;
    engine::Ref<engine::GameObject> qaPanel;
    engine::Ref<engine::ui::InputField> levelInputField;
    // run time
    bool isOpen = false;

    // Opens the panel when closed, closes it when open.
    void OpenConsole();
    // A whole number closes the panel and becomes the shown level; any other text changes nothing.
    void LoadLevel();

protected:
    void Start() override;
};
