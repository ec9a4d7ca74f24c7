#include "progression/BattleEndScreenUI.h"

#include "foundation/GameC.h"

namespace Harlix::UI {

void BattleEndScreenUI::Start() {
    BaseUIBehaviour::Start();
    if (!continueButton) return;
    engine::Ref<BattleEndScreenUI> self(this);
    continueButton->onClick.Add([self] {
        if (self) self->Continue();
    });
}

void BattleEndScreenUI::Show() {
    BaseEndScreenUI::Show();
    if (continueButton) continueButton->interactable = true;
}

void BattleEndScreenUI::Continue() {
    if (continueButton) continueButton->interactable = false;
    Hide();
    if (GameC* game = GameC::Instance()) game->LoadLevel(LevelsController::LevelKeyData::MergeLevel);
}

}  // namespace Harlix::UI
