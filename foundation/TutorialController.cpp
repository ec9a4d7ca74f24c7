/*
 * Start subscribes to level loading and to touches, and the two handlers share
 * currentTutorialNumber: ShowTutorial stores the index it plays, and HideTutorial stops the hint
 * at that index.
 */
#include "foundation/TutorialController.h"

#include "foundation/GameC.h"
#include "foundation/InputSystem.h"
#include "foundation/TutorialItem.h"

namespace Harlix::UI {

void TutorialController::Start() {
    game_ = GameC::Instance();
    if (game_) levelToken_ = game_->OnLevelStartLoading.Add([this](int level) { ShowTutorial(level); });
    input_ = InputSystem::Instance();
    if (input_) touchToken_ = input_->OnTouch.Add([this] { HideTutorial(); });
    for (const engine::Ref<TutorialItem>& item : tutorialItems)
        if (item) item->Stop();
}

void TutorialController::OnDestroy() {
    // The handlers capture this, so they have to leave the events before the component is gone.
    if (game_) game_->OnLevelStartLoading.Remove(levelToken_);
    if (input_) input_->OnTouch.Remove(touchToken_);
}

void TutorialController::ShowTutorial(int levelNumber) {
    // the game controller always delivers 0, so the first hint shows at every level change
    if (levelNumber < 0 || levelNumber >= static_cast<int>(tutorialItems.size())) return;
    // Stored only after the range check, because HideTutorial uses it as an index and itself tests
    // only for an empty list.
    currentTutorialNumber = levelNumber;
    if (TutorialItem* item = tutorialItems[static_cast<std::size_t>(levelNumber)].Get()) item->Play();
}

void TutorialController::HideTutorial() {
    if (tutorialItems.empty()) return;
    if (TutorialItem* item = tutorialItems[static_cast<std::size_t>(currentTutorialNumber)].Get()) item->Stop();
}

}  // namespace Harlix::UI
