/*
 * Drives the buttons of the merge screen: Start binds the clicks and sets what is visible, and the
 * methods ending in Active scale a button in or out. A button's local scale doubles as its state,
 * with exactly 1 read as shown and exactly 0 as hidden. Click handlers report the click, may ask
 * for an advertisement, and pass the action to MergeSceneController or to the character preview.
 * Work that finishes later, after a delay, a replay or an advertisement, looks its controllers up
 * again when it runs.
 */
#include "merge/MergeSceneUIController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/DataHolder.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "merge/ShelfServices.h"
#include "services/AnalyticsHelper.h"
#include "services/NativeAdManger.h"
#include "services/RemoteConfigData.h"

namespace {

constexpr float kButtonTime = 0.3f;
constexpr float kNoThanksDelay = 0.5f;
constexpr const char* kMergeScreen = AnalyticsHelper::MergeScreenName;
constexpr const char* kCreatedScreen = AnalyticsHelper::OnCreatedCharacterScreen;

// The position is a name handed to the advertisement manager and does not describe a result: the
// battle click passes level_fail though no level has been played.
void Interstitial(const std::string& position) { NativeAdManger::Instance()->OpenPlaqueAd(position, nullptr, true); }

}  // namespace

// --- showing and hiding

void MergeSceneUIController::ShowButton(engine::ui::Button* target, std::function<void()> onComplete) {
    if (!target) return;
    engine::Transform* t = target->transform();
    // A button at full scale is taken as already shown: the call returns without an animation and
    // without running onComplete.
    if (t->localScale() == glm::vec3(1.0f)) return;
    // a hide still running would switch the button off at its end
    engine::DOKill(t);
    target->gameObject()->SetActive(true);
    // Growth starts from 0 wherever the button was: one caught at 0.4 during a hide drops to 0 and
    // then takes the full 0.3 s to reach 1.
    t->SetLocalScale(glm::vec3(0.0f));
    engine::Ref<engine::ui::Button> button(target);
    engine::DOScale(t, 1.0f, kButtonTime).SetEase(engine::Ease::OutBack).OnComplete([button, onComplete] {
        if (onComplete) onComplete();
        // HideButton turned clicks off, and they come back at the end of the growth, not at its
        // start.
        if (button) button->interactable = true;
    });
}

void MergeSceneUIController::HideButton(engine::ui::Button* target, std::function<void()> onComplete) {
    if (!target) return;
    engine::Transform* t = target->transform();
    if (t->localScale() == glm::vec3(0.0f)) return;
    engine::DOKill(t);
    // Clicks stop at once, while the object is switched off only when the shrinking ends 0.3 s
    // later; without this a disappearing button could be pressed a second time.
    target->interactable = false;
    engine::Ref<engine::ui::Button> button(target);
    engine::DOScale(t, 0.0f, kButtonTime).SetEase(engine::Ease::InBack).OnComplete([button, onComplete] {
        if (onComplete) onComplete();
        if (button) button->gameObject()->SetActive(false);
    });
}

void MergeSceneUIController::ToBattleButtonActive(bool isActive) {
    if (isActive) {
        // Asked for on each activation, even when ShowButton then finds the button already at full
        // scale.
        NativeAdManger::Instance()->OpenPushView();
        ShowButton(toBattleButton.Get());
    } else {
        HideButton(toBattleButton.Get());
    }
}

// The threshold itself qualifies: with needed at 3, a character of rarity 3 passes and one of
// rarity 2 does not. With inBarrelToo, characters lying in the barrel count as well, which matters
// because they are saved in InventoryData and not in CharactersData.
bool MergeSceneUIController::QualifiesForArena(bool inBarrelToo) {
    const int needed = static_cast<int>(RemoteConfigData::Instance()->arenaValues.arenaOpenValue);
    const SaveLoadData& data = SLS::Data();
    for (const CharacterSaveData& c : data.CharactersData.characters)
        if (c.characterRarity >= needed) return true;
    if (inBarrelToo)
        for (const CharacterSaveData& c : data.InventoryData.selectedCharacters)
            if (c.characterRarity >= needed) return true;
    return false;
}

void MergeSceneUIController::ToArenaButtonActive(bool isActive) {
    if (!isActive) {
        HideButton(toArenaButton.Get());
        if (toArenaButtonLock) toArenaButtonLock->gameObject()->SetActive(false);
        return;
    }
    // A player without a qualifying character still gets the button, with the lock over it. Before
    // the main tutorial has ended, nothing is changed here.
    const bool qualifies = QualifiesForArena(true);
    if (!ShelfServices::IsMainTutorialEnd()) return;
    ShowButton(toArenaButton.Get());
    if (toArenaButtonLock) toArenaButtonLock->gameObject()->SetActive(!qualifies);
}

void MergeSceneUIController::CreateButtonActive(bool isActive) {
    if (!isActive) {
        HideButton(createButton.Get());
        return;
    }
    const InventoryData& inventory = SLS::Data().InventoryData;
    // Guards the delayed call made after a merge start: if the selection has been emptied in the
    // meantime, there is nothing to create and the button must not appear.
    if (inventory.selectedItems.empty() && inventory.selectedCharacters.empty()) return;
    ShowButton(createButton.Get());
    ShelfServices::PlaySound(SoundController::SoundKey::OnCreateButtonShow);
}

// Works on Instance() and not on this, so a callback that captures nothing can use it; with no
// instance it does nothing.
void MergeSceneUIController::Toggle(engine::ui::Button* button, bool isActive) {
    MergeSceneUIController* self = Instance();
    if (!self) return;
    if (isActive)
        self->ShowButton(button);
    else
        self->HideButton(button);
}

void MergeSceneUIController::CancelButtonActive(bool isActive) { Toggle(cancelMergeButton.Get(), isActive); }
void MergeSceneUIController::CreateMoreButtonActive(bool isActive) { Toggle(createMorebutton.Get(), isActive); }
void MergeSceneUIController::RerollRarityButtonActive(bool isActive) { Toggle(rerollRarityButton.Get(), isActive); }
void MergeSceneUIController::RerollRarityNoButtonActive(bool isActive) { Toggle(rerollRarityNoButton.Get(), isActive); }
void MergeSceneUIController::UpgradeRarityButtonActive(bool isActive) { Toggle(upgradeRarityButton.Get(), isActive); }
void MergeSceneUIController::UpgradeRarityNoButtonActive(bool isActive) { Toggle(upgradeRarityNoButton.Get(), isActive); }

void MergeSceneUIController::ShowRerollRarity() {
    ShowButton(rerollRarityButton.Get());
    // The refusal is held back for 0.5 s. The offer button has finished growing after 0.3 s, so it
    // stands alone for 0.2 s before the refusal starts to appear.
    CoroutineTemplate::WaitAndDoCoroutine(this, kNoThanksDelay, [] { Toggle(Instance()->rerollRarityNoButton.Get(), true); });
    AnalyticsHelper::Rewarded_Offer("ad_rewarded_reroll_rarity");
}

void MergeSceneUIController::ShowUpgradeRarity(RarityData::RarityEnum nextRarity) {
    if (engine::ui::Text* label = upgradeRarityText.Get()) {
        const RarityData& rarities = DataHolder::Instance()->rarityData;
        label->text = RarityName(nextRarity);
        // PositionOf is below 0 for a rarity that the table does not hold. GetRarity is then not
        // asked, and the label turns fully transparent although its text has been set.
        label->color = rarities.PositionOf(nextRarity) >= 0 ? rarities.GetRarity(nextRarity).color : engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    ShowButton(upgradeRarityButton.Get());
    CoroutineTemplate::WaitAndDoCoroutine(this, kNoThanksDelay, [] {
        if (MergeSceneUIController* self = Instance()) self->UpgradeRarityNoButtonActive(true);
    });
    AnalyticsHelper::Rewarded_Offer("ad_rewarded_upgrade_rarity");
}

// --- start

void MergeSceneUIController::Bind(const engine::Ref<engine::ui::Button>& button, void (MergeSceneUIController::*handler)()) {
    // A button not assigned in the scene is skipped. Bind adds a listener and replaces none, so
    // binding the same button twice would run its handler twice per click.
    if (engine::ui::Button* b = button.Get()) {
        engine::Ref<MergeSceneUIController> self(this);
        b->onClick.Add([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    }
}

void MergeSceneUIController::Start() {
    Bind(toBattleButton, &MergeSceneUIController::OnToBattleClick);
    Bind(createButton, &MergeSceneUIController::OnCreateClick);
    Bind(cancelMergeButton, &MergeSceneUIController::OnCancelClick);
    Bind(createMorebutton, &MergeSceneUIController::OnCreateMoreClick);
    Bind(toArenaButton, &MergeSceneUIController::OnToArenaClick);
    Bind(rerollRarityButton, &MergeSceneUIController::OnRerollRarityClick);
    Bind(rerollRarityNoButton, &MergeSceneUIController::OnRerollRarityNoClick);
    Bind(upgradeRarityButton, &MergeSceneUIController::OnUpgradeRarityClick);
    Bind(upgradeRarityNoButton, &MergeSceneUIController::OnUpgradeRarityNoClick);
    NativeAdManger::Instance()->OpenPushView();
    NativeAdManger::Instance()->OpenBanner();
    // With at least one saved character the battle button is left as the scene has it; this only
    // takes it away from a player who has nobody to fight with.
    if (SLS::Data().CharactersData.characters.empty()) ToBattleButtonActive(false);
    CreateMoreButtonActive(false);
    CreateButtonActive(false);
    RerollRarityButtonActive(false);
    RerollRarityNoButtonActive(false);
    UpgradeRarityButtonActive(false);
    UpgradeRarityNoButtonActive(false);
    // At scene start the arena button shows only for a qualifying character, saved or in the
    // barrel, so the lock stays off on this path. A later ToArenaButtonActive(true) can show the
    // button locked.
    if (QualifiesForArena(false))
        ToArenaButtonActive(true);
    else
        ToArenaButtonActive(QualifiesForArena(true));
}

// --- clicks

void MergeSceneUIController::OnToBattleClick() {
    AnalyticsHelper::Click(kMergeScreen, "ToBattle");
    NativeAdManger::Instance()->ClosePushView();
    Interstitial("level_fail");
    ShelfServices::PlaySound(SoundController::SoundKey::OnFightButtonClick);
    if (GameC* game = GameC::Instance()) game->LoadLevel(LevelsController::LevelKeyData::BattleLevel);
    if (rarityUI) rarityUI->Hide();
}

void MergeSceneUIController::OnCreateClick() {
    AnalyticsHelper::Click(kMergeScreen, "CreateCharacter");
    NativeAdManger::Instance()->ClosePushView();
    Interstitial("level_win");
    if (MergeSceneController* merge = MergeSceneController::Instance()) merge->Merge();
    // The holders in MergeSceneController keep their contents after Merge, so it is this call, by
    // turning clicks off at once, that keeps a second press from generating again.
    CreateButtonActive(false);
    CancelButtonActive(false);
}

void MergeSceneUIController::OnCancelClick() {
    Interstitial("game_fail");
    OnCancelButtonClick(true);
}

// Reached with true from the cancel button and with false from the switch to the mythic tab. The
// barrel has to be asked before the cancel, which empties it. The create and cancel buttons and
// the chances are hidden in both cases, even when the barrel held nothing.
void MergeSceneUIController::OnCancelButtonClick(bool isSelectItemsInventory) {
    MergeSceneController* merge = MergeSceneController::Instance();
    // the button's click always counts; the mythic tab's only when something went back
    if (isSelectItemsInventory || (merge && merge->BarrelHoldsSomething())) AnalyticsHelper::Click(kMergeScreen, "UndoCharacterCreate");
    if (merge) merge->OnCancelButtonClick(isSelectItemsInventory);
    CreateButtonActive(false);
    if (chanceUI) chanceUI->Hide();
    CancelButtonActive(false);
}

void MergeSceneUIController::OnCreateMoreClick() {
    AnalyticsHelper::Click(kCreatedScreen, "CreateMore");
    Interstitial("activity_win");
    // Captures nothing and looks everything up when it runs, because WhenIdle may hold it back
    // until the preview has finished.
    const auto createMore = [] {
        MergeSceneUIController* self = Instance();
        if (!self) return;
        if (MergeSceneController* merge = MergeSceneController::Instance()) merge->OnCreateMoreButtonClick();
        if (self->rarityUI) self->rarityUI->Hide();
        if (self->chanceUI) self->chanceUI->Hide();
        self->CreateMoreButtonActive(false);
    };
    // a replay still running ends first
    CharacterPreviewController* preview = Preview();
    if (preview)
        preview->WhenIdle(createMore);
    else
        createMore();
}

// Returns null both without a merge controller and when that controller has no preview assigned,
// so callers need a single test.
CharacterPreviewController* MergeSceneUIController::Preview() {
    MergeSceneController* merge = MergeSceneController::Instance();
    return merge ? merge->characterPreview.Get() : nullptr;
}

// A paid offer acts once: the advertisement's success after the offer ended (refused, or paid
// already) changes nothing.
void MergeSceneUIController::OnRerollRarityClick() {
    AnalyticsHelper::Click(kCreatedScreen, "RerollRarity");
    // Nothing is hidden at the click. Both buttons go away in the success callback, so an
    // advertisement that ends without a reward leaves the offer standing.
    NativeAdManger::Instance()->OpenAd("", [] {
        CharacterPreviewController* preview = Preview();
        if (!preview || !preview->isOfferOpen) return;
        preview->RerollRarity();
        if (MergeSceneUIController* self = Instance()) {
            self->RerollRarityButtonActive(false);
            self->RerollRarityNoButtonActive(false);
        }
    }, nullptr);
}

void MergeSceneUIController::OnRerollRarityNoClick() {
    AnalyticsHelper::Click(kCreatedScreen, "RerollRarityNoThanks");
    RerollRarityButtonActive(false);
    RerollRarityNoButtonActive(false);
    // The preview learns of the refusal at once, while the two buttons are still shrinking.
    if (CharacterPreviewController* preview = Preview()) preview->CancelRerollRarity();
}

void MergeSceneUIController::OnUpgradeRarityClick() {
    AnalyticsHelper::Click(kCreatedScreen, "UpgradeRarity");
    NativeAdManger::Instance()->OpenAd("", [] {
        CharacterPreviewController* preview = Preview();
        // Tested when the reward arrives and not at the click, because the refusal button stays
        // usable while the request is pending.
        if (!preview || !preview->isOfferOpen) return;
        preview->UpRarity();
        if (MergeSceneUIController* self = Instance()) {
            self->UpgradeRarityButtonActive(false);
            self->UpgradeRarityNoButtonActive(false);
        }
    }, nullptr);
}

void MergeSceneUIController::OnUpgradeRarityNoClick() {
    AnalyticsHelper::Click(kCreatedScreen, "UpgradeRarityNoThanks");
    UpgradeRarityButtonActive(false);
    UpgradeRarityNoButtonActive(false);
    // Without a preview the refusal comes down to hiding the two buttons.
    if (CharacterPreviewController* preview = Preview()) preview->CancellUppgradeRarity();
}

// The arena panel comes with the arena; until then the button reports its click and asks for its
// interstitial, and the shelves keep taking drops, since nothing would give them back.
void MergeSceneUIController::OnToArenaClick() {
    AnalyticsHelper::Click(kMergeScreen, "ArenaButton");
    NativeAdManger::Instance()->ClosePushView();
    Interstitial("extra_fail");
}
