/*
 * Ties a screen to the game controller: Start subscribes to its init event, the event runs the
 * virtual Init, and OnDestroy unsubscribes, while Show and Hide switch only the content object.
 */
#include "foundation/BaseUIBehaviour.h"

#include "engine/ui/Button.h"
#include "foundation/GameC.h"

namespace Harlix::UI {

void BaseUIBehaviour::Start() {
    game_ = GameC::Instance();
    if (game_) initToken_ = game_->OnInitCompleted.Add([this] { Init(); });
}

void BaseUIBehaviour::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    if (game_) game_->OnInitCompleted.Remove(initToken_);
}

void BaseUIBehaviour::Init() {
    if (hideOnInit) Hide();
}

void BaseUIBehaviour::Show() {
    if (content) content->SetActive(true);
}

void BaseUIBehaviour::Hide() {
    if (content) content->SetActive(false);
}

void BaseUIBehaviour::SetButtonInteractible(engine::ui::Button* button, bool enable) {
    if (button) button->interactable = enable;
}

}  // namespace Harlix::UI
