#pragma once
#include <functional>

#include "characters/ChanceUI.h"
#include "characters/RarityUI.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"

class CharacterPreviewController;

// The merge scene's buttons: to battle, to the arena (with its lock), create, cancel, create
// more and the rarity offers (paid with a rewarded advertisement), each shown with a pop-in and hidden with a shrink, each click reported by screen and
// button name, most asking for an interstitial at a place of their own before acting. It also
// holds the rarity reveal and the chance bar for the scene's other parts.
class MergeSceneUIController : public MonoSingleton<MergeSceneUIController> {
public:
    // editor
    engine::Ref<engine::ui::Button> toBattleButton;
    engine::Ref<engine::ui::Button> createMorebutton;
    engine::Ref<engine::ui::Button> createButton;
    engine::Ref<engine::ui::Button> cancelMergeButton;
    engine::Ref<RarityUI> rarityUI;
    engine::Ref<ChanceUI> chanceUI;
    engine::Ref<engine::ui::Button> rerollRarityButton;
    engine::Ref<engine::ui::Button> rerollRarityNoButton;
    engine::Ref<engine::ui::Button> upgradeRarityButton;
    engine::Ref<engine::ui::Text> upgradeRarityText;
    engine::Ref<engine::ui::Button> upgradeRarityNoButton;
    engine::Ref<engine::ui::Button> toArenaButton;
    engine::Ref<engine::ui::Button> toArenaButtonLock;

    // a button shows at scale one and hides at scale zero
    void ShowButton(engine::ui::Button* target, std::function<void()> onComplete = {});
    void HideButton(engine::ui::Button* target, std::function<void()> onComplete = {});
    void ToBattleButtonActive(bool isActive);
    void ToArenaButtonActive(bool isActive);
    // shows the create button only while the stored barrel holds something
    void CreateButtonActive(bool isActive);
    void CancelButtonActive(bool isActive);
    void CreateMoreButtonActive(bool isActive);
    void RerollRarityButtonActive(bool isActive);
    void RerollRarityNoButtonActive(bool isActive);
    void UpgradeRarityButtonActive(bool isActive);
    void UpgradeRarityNoButtonActive(bool isActive);
    // the offers of a presentation, their refusal a moment later
    void ShowRerollRarity();
    void ShowUpgradeRarity(RarityData::RarityEnum nextRarity);
    // The cancel action (the cancel button, and the mythic tab with false).
    void OnCancelButtonClick(bool isSelectItemsInventory);

protected:
    void Start() override;

private:
    void OnToBattleClick();
    void OnCreateClick();
    void OnCancelClick();
    void OnCreateMoreClick();
    void OnToArenaClick();
    void OnRerollRarityClick();
    void OnRerollRarityNoClick();
    void OnUpgradeRarityClick();
    void OnUpgradeRarityNoClick();
    static CharacterPreviewController* Preview();
    static void Toggle(engine::ui::Button* button, bool isActive);
    // a character of the save or the barrel is strong enough for the arena
    static bool QualifiesForArena(bool inBarrelToo);
    void Bind(const engine::Ref<engine::ui::Button>& button, void (MergeSceneUIController::*handler)());
};
