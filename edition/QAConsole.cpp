#include "edition/QAConsole.h"

#include "edition/WholeNumberText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/LevelUI.h"
#include "foundation/SaveLoadSystem.h"

void QAConsole::Start() {
    namespace w = engine::ui::UIBuilder;
    if (loadLevelButton) loadLevelButton->onClick.Add(w::WhileAlive(this, &QAConsole::LoadLevel));
    if (showQAConsoleButton) showQAConsoleButton->onClick.Add(w::WhileAlive(this, &QAConsole::OpenConsole));
}

void QAConsole::OpenConsole() {
    isOpen = !isOpen;
    if (qaPanel) qaPanel->SetActive(isOpen);
}

void QAConsole::LoadLevel() {
    if (!levelInputField) return;
    const std::optional<int> level = ParseWholeNumber(levelInputField->text());
    if (!level) return;
    isOpen = false;
    if (qaPanel) qaPanel->SetActive(false);
    SLS::Data().GameData.Level.SetValue(*level);
    // the label shows it now rather than at the next level change
    if (auto* label = engine::FindObjectOfType<Harlix::UI::LevelUI>()) label->SetLevel();
}
