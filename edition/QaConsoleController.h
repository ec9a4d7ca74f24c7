#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace DataSystem {
class GameEvent;
}
namespace engine::ui {
class Text;
}

// The testers' quality-assurance panel: the Z key shows it; its buttons make characters, end or
// change the level, skip the tutorial, add items and arena rating, and hide or show the interface.
// Each button writes its log line after acting.
class QaConsoleController : public engine::Component {
public:
    // editor
    engine::Ref<engine::Transform> content;
    std::shared_ptr<DataSystem::GameEvent> OnShowUI;  // 1 when the interface shows, 0.01 when hidden
    engine::Ref<engine::ui::Text> text;               // the label of the hide/show button
    // Hides the tutorial engine's two fingers when the tutorial is skipped (set where the panel is built).
    std::function<void()> hideTutorialFingers;

    // button handlers
    void Generate1RandomCharacter();
    void Generate10RandomCharacters();
    void Win();
    void Lose();
    void LoadBattleScene();
    void LoadMergeScene();
    // Only while the O key went down in the same frame, so a stray tap cannot mark the first battle as fought.
    void OpenCharactersMergeInventory();
    void SkipTutorial();
    void AdddItemsToInventory();
    void AddArean();
    void HideOrShowUI();

protected:
    void OnEnable() override;
    void Update() override;

private:
    // false (with a warning) when the level has no character generator
    bool GenerateRandomCharacter();
    void ShowUIButtonLabel();
};
