/*
 * Runs the arena panel from one remaining-seconds value, curRerollRvTime, loaded from the save and
 * counted down by a routine that starts in Start. Each tick writes it back and picks which reroll
 * button is visible; both buttons end in FreeReroll, which asks the generator for new opponents
 * and restarts the countdown. Opening goes through OnToArenaButtonClick, which shows the panel and
 * holds the merge shelves, and Hide lets them go again. The singletons it talks to are looked up
 * at each use, and most are tested for null because they may be absent.
 */
#include "arena/ArenaSelectUIController.h"

#include <cmath>

#include "arena/ArenaBattleEnemyGenerator.h"
#include "arena/ArenaRewardUI.h"
#include "arena/PassiveController.h"
#include "arena/PassiveUI.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UITweens.h"
#include "foundation/ButtonAnimation.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/ChangeInventoryType.h"
#include "merge/CharactersInventoryController.h"
#include "merge/ItemsInventoryController.h"
#include "merge/MergeSceneController.h"
#include "merge/MythicCharactersInventoryController.h"
#include "services/AnalyticsHelper.h"
#include "services/NativeAdManger.h"
#include "services/RemoteConfigData.h"

namespace Raids {

namespace {

// the screen's height in canvas units, which the panel slides by
constexpr float kScreenHeight = 1920.0f;

// Pads on the left only: 7 gives "07", 12 stays "12", and 125 keeps its three digits.
std::string TwoDigits(int value) { return value <= 9 ? "0" + std::to_string(value) : std::to_string(value); }

// Null both for a missing group and for one whose transform is not a RectTransform, so callers
// need a single test.
engine::ui::RectTransform* Rect(engine::ui::CanvasGroup* group) {
    return group ? dynamic_cast<engine::ui::RectTransform*>(group->transform()) : nullptr;
}

// The label is emptied first so the one-second typing starts from a blank line and not over the
// previous text.
void TypeIn(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (!label) return;
    label->text.clear();
    engine::ui::DOText(label.Get(), text, 1.0f, true);
}

}  // namespace

// With "{0}:{1}" and 125.9 seconds, 125.9 / 60 truncates to 2 and the remainder 5.9 to 5, giving
// "02:05". The parts go in as strings, so the leading zeros survive the formatting.
std::string ArenaSelectUIController::CooldownText(const std::string& format, float seconds) {
    const int minutes = static_cast<int>(std::trunc(seconds / 60.0f));
    const int rest = static_cast<int>(std::trunc(std::fmod(seconds, 60.0f)));
    return engine::Format(format, TwoDigits(minutes), TwoDigits(rest));
}

// One character at or above arenaOpenValue is enough. An empty list, or a save that is not loaded
// yet, gives false.
bool ArenaSelectUIController::CharacterQualifies(bool inBarrel) {
    if (!SLS::Ready()) return false;
    const SaveLoadData& save = SLS::Data();
    const int needed = static_cast<int>(RemoteConfigData::Instance()->arenaValues.arenaOpenValue);
    const auto& list = inBarrel ? save.InventoryData.selectedCharacters : save.CharactersData.characters;
    for (const CharacterSaveData& saved : list)
        if (saved.characterRarity >= needed) return true;
    return false;
}

// The saved cooldown is read before the timer starts, because the timer's first pass already
// writes curRerollRvTime back to the save and would otherwise replace the stored value.
void ArenaSelectUIController::Start() {
    if (SLS::Ready()) curRerollRvTime = SLS::Data().TimeData.rerollArenaTime;
    StartRoutine(CooldownTimer());
    // Buttons missing from the layout are skipped, so each of them is optional.
    const auto bind = [this](const engine::Ref<engine::ui::Button>& button, void (ArenaSelectUIController::*action)()) {
        if (button) button->onClick.Add(engine::ui::UIBuilder::WhileAlive(this, action));
    };
    bind(hideButton, &ArenaSelectUIController::OnClose);
    bind(rerollButton, &ArenaSelectUIController::FreeReroll);
    bind(rvRerollButton, &ArenaSelectUIController::RewardedReroll);
    bind(btnPassive, &ArenaSelectUIController::OnPassive);
    bind(btnReward, &ArenaSelectUIController::OnReward);
    bind(toArenaButton, &ArenaSelectUIController::OnToArenaButtonClick);
    // the merge scene's rule for its arena button at the start
    ToArenaButtonActive(CharacterQualifies(false) || CharacterQualifies(true));
}

// Takes one second off at the start of each pass, the first included, so a value of 1 frees the
// reroll at once. What goes into the save is the number of seconds left, not a clock time, and a
// new scene carries on from there.
engine::Routine ArenaSelectUIController::CooldownTimer() {
    while (true) {
        // no lower bound: only the sign matters
        curRerollRvTime -= 1.0f;
        if (SLS::Ready()) {
            SLS::Data().TimeData.rerollArenaTime = curRerollRvTime;
            SLS::Data().TimeData.Save();
        }
        if (rerollTimer) rerollTimer->SetActive(curRerollRvTime > 0.0f);
        if (rvRerollTimer) rvRerollTimer->text = CooldownText(rvRerollTimerFormat, curRerollRvTime);
        // Asked again on every tick because an advertisement can become ready, or stop being so,
        // while the cooldown runs.
        CheckToShowRerollButton();
        co_await engine::WaitForSeconds(1.0);
    }
}

// Leaves one of the two reroll buttons visible. At 0 seconds or below it is the free one. With 90
// seconds left it is the rewarded one if an advertisement is ready, otherwise the free one again,
// under the timer overlay.
void ArenaSelectUIController::CheckToShowRerollButton() {
    const auto shown = [](const engine::Ref<engine::ui::Button>& button, bool on) {
        if (button) button->gameObject()->SetActive(on);
    };
    auto* overlay = rerollTimer ? rerollTimer->GetComponent<engine::ui::Image>() : nullptr;
    if (curRerollRvTime <= 0.0f) {
        shown(rerollButton, true);
        shown(rvRerollButton, false);
        return;
    }
    NativeAdManger* ads = NativeAdManger::Instance();
    const bool adReady = ads && ads->IsAdReady(RerollAdPosition, true);
    shown(rerollButton, !adReady);
    shown(rvRerollButton, adReady);
    // while the cooldown runs without an advertisement, the overlay keeps the free button from taps
    if (overlay) overlay->raycastTarget = !adReady;
}

// Shared by the free button and the finished advertisement, so a rewarded reroll restarts the
// cooldown too. The new value reaches the save on the timer's next tick.
void ArenaSelectUIController::FreeReroll() {
    if (ArenaBattleEnemyGenerator* generator = ArenaBattleEnemyGenerator::Instance()) generator->Generate();
    curRerollRvTime = static_cast<float>(RemoteConfigData::Instance()->arenaValues.arenaRvRarityTimeInSeconds);
    CheckToShowRerollButton();
}

void ArenaSelectUIController::RewardedReroll() {
    NativeAdManger* ads = NativeAdManger::Instance();
    if (!ads) return;
    // The callback can arrive after the panel is gone, so it holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<ArenaSelectUIController> self(this);
    ads->OpenAd(RerollAdPosition, [self] {
        if (self) self->FreeReroll();
    }, nullptr);
}

void ArenaSelectUIController::Show() {
    // True means the first draw has been made, so later openings keep the same opponents. Generate
    // is called directly here because FreeReroll would also start the cooldown and cost the player
    // the free reroll.
    if (!isRerollOnShow) {
        if (ArenaBattleEnemyGenerator* generator = ArenaBattleEnemyGenerator::Instance()) generator->Generate();
        isRerollOnShow = true;
    }
    MenuUI* menu = MenuUI::Instance();
    // Both hints ask their own screens whether something is waiting there; if the menu or the
    // screen is missing, the hint is switched off.
    if (rewardRedHot) rewardRedHot->SetActive(menu && menu->_arenaRewardUI && menu->_arenaRewardUI->CheckDrawState());
    if (passiveArrow) passiveArrow->SetActive(menu && menu->passiveUI && menu->passiveUI->CheckDrawState());
    Setup();
    if (engine::ui::RectTransform* rect = Rect(content.Get())) {
        content->gameObject()->SetActive(true);
        // Placed one screen height below its resting position, then slid up to zero while it fades
        // in.
        rect->SetAnchoredPosition({0.0f, -kScreenHeight});
        engine::ui::DOAnchorPos(rect, {0.0f, 0.0f}, SlideTime);
        engine::Ref<engine::ui::CanvasGroup> group = content;
        // Input comes on only when the fade ends, undoing what Hide switched off. The group is
        // held by a Ref copy and tested, since it may be destroyed during the 0.7 seconds.
        engine::ui::DOFade(content.Get(), 1.0f, SlideTime).OnComplete([group] {
            if (!group) return;
            group->interactable = true;
            group->blocksRaycasts = true;
        });
    }
    CheckToShowRerollButton();
}

// The nickname needs only the save, while the boosts and the rating also need the
// PassiveController. Without the controller the nickname is still set and the other labels keep
// their text.
void ArenaSelectUIController::Setup() {
    if (!SLS::Ready()) return;
    if (plauerNickNameText) plauerNickNameText->text = SLS::Data().ValuesData.playerNickName.Value();
    Passive::PassiveController* passive = Passive::PassiveController::Instance();
    if (!passive) return;
    const PassiveData::PassiveDataValues totals = passive->currentData.GetCurStats();
    const auto boost = [this](float value) { return engine::Format(buffFormat, value); };
    TypeIn(critAttackText, boost(totals.addStats.critCoef));
    TypeIn(rarityChanceText, boost(totals.addRarityChance));
    // reload boosts are reductions of the cooldown; the player reads them as a speed-up
    TypeIn(ultaReloadText, boost(-totals.addStats.ultimateCooldown));
    TypeIn(healthText, boost(totals.addStats.hp));
    TypeIn(damageText, boost(totals.addStats.damage));
    TypeIn(critChanceText, boost(totals.addStats.critChance));
    TypeIn(scoreValuesText, std::to_string(passive->currentData.CurrentRating));
}

// Input goes off before the slide starts, so a panel on its way out takes no more taps. The
// content object stays active, transparent and below the screen. The shelves are released at once,
// even when there is no content to slide.
void ArenaSelectUIController::Hide() {
    if (engine::ui::RectTransform* rect = Rect(content.Get())) {
        content->interactable = false;
        content->blocksRaycasts = false;
        engine::ui::DOAnchorPos(rect, {0.0f, -kScreenHeight}, SlideTime);
        engine::ui::DOFade(content.Get(), 0.0f, SlideTime);
    }
    ReleaseShelves(true);
}

// False holds the shelves and the inventory switch, true frees them. Each part is tested by
// itself, so a scene lacking one still has the others set. A call with false must be followed by
// Hide, or the shelves stay held.
void ArenaSelectUIController::ReleaseShelves(bool released) {
    MergeSceneController* merge = MergeSceneController::Instance();
    if (!merge) return;
    if (merge->itemsInventory) merge->itemsInventory->isDropItemsInInventory = released;
    if (merge->charactersInventory) merge->charactersInventory->isDropItemsInInventory = released;
    if (merge->mythicCharactersInventory) merge->mythicCharactersInventory->isDropItemsInInventory = released;
    if (merge->changeInventory) merge->changeInventory->isCanChange = released;
}

void ArenaSelectUIController::OnClose() {
    // Counterpart of ClosePushView in OnToArenaButtonClick. Hide does not do this, so code that
    // calls Hide directly leaves the push view as it is.
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPushView();
    Hide();
}

void ArenaSelectUIController::OnPassive() {
    MenuUI* menu = MenuUI::Instance();
    if (!menu || !menu->passiveUI) return;
    menu->passiveUI->SetRewardText(0);
    menu->passiveUI->Show(0);
}

void ArenaSelectUIController::OnReward() {
    MenuUI* menu = MenuUI::Instance();
    if (menu && menu->_arenaRewardUI) menu->_arenaRewardUI->Show();
}

// False hides the button together with its lock. True has no effect until the save is loaded and
// the main tutorial is finished; whatever was shown before stays.
void ArenaSelectUIController::ToArenaButtonActive(bool isActive) {
    if (!isActive) {
        ButtonAnimation::Hide(toArenaButton.Get());
        if (toArenaButtonLock) toArenaButtonLock->SetActive(false);
        return;
    }
    if (!SLS::Ready() || !SLS::Data().FTUEData.isMainTutorialEnd.Value()) return;
    ButtonAnimation::Show(toArenaButton.Get());
    // The lock drops as soon as either list qualifies: with a needed rarity of 3, a best of 2 in
    // the collection and 3 in the barrel, the button is unlocked.
    if (toArenaButtonLock) toArenaButtonLock->SetActive(!CharacterQualifies(false) && !CharacterQualifies(true));
}

void ArenaSelectUIController::OnToArenaButtonClick() {
    AnalyticsHelper::Click("MergeScreen", "ArenaButton");
    if (NativeAdManger* ads = NativeAdManger::Instance()) {
        ads->ClosePushView();
        ads->OpenPlaqueAd("extra_fail", nullptr, true);
    }
    Show();
    // Show does not hold the shelves itself, so another way of opening the panel has to make this
    // call as well.
    ReleaseShelves(false);
}

}  // namespace Raids
