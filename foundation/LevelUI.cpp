/*
 * Keeps the level label and the restart button in step with level changes: the button is locked
 * when loading starts, then unlocked and the label refreshed once the level has loaded.
 */
#include "foundation/LevelUI.h"

#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"

namespace Harlix::UI {

void LevelUI::Init() {
    BaseUIBehaviour::Init();
    engine::Ref<LevelUI> self(this);
    if (restartButton) restartButton->onClick.Add([self] {
        if (self) self->OnRestartButtonClicked();
    });
    gameC_ = GameC::Instance();
    if (!gameC_) return;
    // These handlers capture a bare this, so OnDestroy must remove them by token. Init must run
    // once, as a second run would overwrite the tokens and leave the first handlers attached.
    loadedToken_ = gameC_->OnLevelLoaded.Add([this](int) {
        SetButtonInteractible(restartButton.Get(), true);
        SetLevel();
    });
    startLoadingToken_ = gameC_->OnLevelStartLoading.Add([this](int) { SetButtonInteractible(restartButton.Get(), false); });
}

void LevelUI::OnDestroy() {
    BaseUIBehaviour::OnDestroy();
    if (!gameC_) return;
    gameC_->OnLevelLoaded.Remove(loadedToken_);
    gameC_->OnLevelStartLoading.Remove(startLoadingToken_);
}

// A stored level of 7 gives "Level 7" with the default format.
void LevelUI::SetLevel() {
    // the label shows the stored level, whichever level was loaded
    if (levelText && SLS::Ready()) levelText->text = engine::Format(levelFormat, SLS::Data().GameData.Level.Value());
}

}  // namespace Harlix::UI
