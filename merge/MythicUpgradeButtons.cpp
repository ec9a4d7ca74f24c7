/*
 * Shows and hides the mythic upgrade buttons through the merge scene's screen object and turns
 * their clicks into calls on the upgrade and merge controllers. A click is reported first, then
 * acted on if the controller exists.
 */
#include "merge/MythicUpgradeButtons.h"

#include "engine/core/GameObject.h"
#include "merge/MergeSceneController.h"
#include "merge/MergeSceneUIController.h"
#include "merge/MythicalUpgradeController.h"
#include "services/AnalyticsHelper.h"
#include "services/NativeAdManger.h"

void MythicUpgradeButtons::SetActive(const engine::Ref<engine::ui::Button>& button, bool isActive) {
    MergeSceneUIController* screen = MergeSceneUIController::Instance();
    // Without the merge screen the button keeps its present state.
    if (!screen) return;
    if (isActive)
        screen->ShowButton(button.Get());
    else
        screen->HideButton(button.Get());
}

void MythicUpgradeButtons::HideAll() {
    for (const auto* button : {&upgradeMythicCharacterButton, &endUpgradeMythicButton, &cancelMythicUpgradeButton, &backMythicUpgradeButton}) {
        // This sets the hidden state directly, with no tween and no need of the merge screen's
        // instance. Scale zero is also the size from which a later pop-in grows.
        if (!*button) continue;
        (*button)->interactable = false;
        (*button)->transform()->SetLocalScale(glm::vec3(0.0f));
        (*button)->gameObject()->SetActive(false);
    }
}

void MythicUpgradeButtons::OnUpgradeClick() {
    AnalyticsHelper::Click("MergeScreen", "UpgradeMythic");
    // The advertisement is requested before the upgrade starts, and the upgrade goes ahead without
    // an advertisement manager too.
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPlaqueAd("level_up", {}, true);
    if (MythicalUpgradeController* upgrade = MythicalUpgradeController::Instance()) upgrade->StartUpgradeCharacter();
}

void MythicUpgradeButtons::OnEndClick() {
    AnalyticsHelper::Click("MythicUpgradeScreen", "EndUpgradeMythic");
    if (MythicalUpgradeController* upgrade = MythicalUpgradeController::Instance()) upgrade->FinishUpgradeCharacter();
}

void MythicUpgradeButtons::OnUndoClick() {
    AnalyticsHelper::Click("MythicUpgradeScreen", "UndoMythicUpgrade");
    if (MergeSceneController* merge = MergeSceneController::Instance()) merge->OnUndoMythicButtonClick();
}

void MythicUpgradeButtons::OnBackClick() {
    AnalyticsHelper::Click("MythicUpgradeScreen", "ExitMythicScreen");
    if (MergeSceneController* merge = MergeSceneController::Instance()) {
        merge->OnBackMythicButtonClick();
        // Cleared after the handler returns, so the mode ends up off whatever the handler did.
        merge->isMythicMode = false;
    }
}
