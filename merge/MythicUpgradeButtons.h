#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/MonoSingleton.h"

// The four buttons of the mythic upgrade screen: upgrade, end, undo and back. Each pops in and
// shrinks out as the merge scene's buttons do and reports its click by screen and button name.
class MythicUpgradeButtons : public MonoSingleton<MythicUpgradeButtons> {
public:
    // editor
    engine::Ref<engine::ui::Button> upgradeMythicCharacterButton;
    engine::Ref<engine::ui::Button> endUpgradeMythicButton;
    engine::Ref<engine::ui::Button> cancelMythicUpgradeButton;
    engine::Ref<engine::ui::Button> backMythicUpgradeButton;

    void UpgradeMythicCharacterButtonActive(bool isActive) { SetActive(upgradeMythicCharacterButton, isActive); }
    void EndUpgradeMythicButtonActive(bool isActive) { SetActive(endUpgradeMythicButton, isActive); }
    void UndoMythicUpgradeButtonActive(bool isActive) { SetActive(cancelMythicUpgradeButton, isActive); }
    void BackMythicUpgradeButtonActive(bool isActive) { SetActive(backMythicUpgradeButton, isActive); }
    // all four hidden at once (the scene's start)
    void HideAll();

    // click handlers
    void OnUpgradeClick();
    void OnEndClick();
    void OnUndoClick();
    void OnBackClick();

protected:
    void Start() override { HideAll(); }

private:
    static void SetActive(const engine::Ref<engine::ui::Button>& button, bool isActive);
};
