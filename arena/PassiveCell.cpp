/*
 * Draws one card of the passive track or the reward ladder and turns its clicks into claims. Init
 * copies a cell into the card and sets the look from its flags; unlocks, free claims and watched
 * advertisements then change both that copy and, through PassiveController, the stored cell. The
 * controller has the last word, so a claim it refuses leaves the card unclaimed. A boost claim
 * also reaches the partner card, which the track screen turns into an advertisement offer through
 * SelectedLock.
 */
#include "arena/PassiveCell.h"

#include "arena/PassiveController.h"
#include "characters/ILocalizedTexts.h"
#include "engine/text/Format.h"
#include "engine/tween/TextTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Sprites.h"
#include "services/NativeAdManger.h"

namespace Passive {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

const char* PassiveCell::AdPosition() const { return data.type == PassiveType::MoreReward ? "double_mfzs" : "buff_mfzs"; }

bool PassiveCell::IsAdReady() const { return NativeAdManger::Instance()->IsAdReady(AdPosition(), false); }

void PassiveCell::Start() {
    engine::Ref<PassiveCell> self(this);
    if (claimButton) claimButton->onClick.Add([self] { if (self) self->Claim(); });
    if (adButton) adButton->onClick.Add([self] { if (self) self->OnWatchAd(); });
}

void PassiveCell::StopTweens() { engine::DOKill(transform()); }

// A loop count of -1 repeats without end, so the pulse lasts until StopTweens kills the tweens of
// the transform; a claim does that before it starts its shake.
void PassiveCell::Pulse() { engine::DOScale(transform(), 1.1f, 2.0f).SetLoops(-1, engine::LoopType::Yoyo); }

void PassiveCell::Shake(float duration) { engine::DOShakePosition(transform(), duration, 5.0f, 15, 90.0f, true); }

void PassiveCell::TypeDescription(const std::string& text) {
    if (!descriptionText) return;
    engine::Ref<engine::ui::Text> label = descriptionText;
    // The tween's target is the label, not the transform, so StopTweens does not cut the typing
    // short.
    engine::DOText([label] { return label ? label->text : std::string(); },
                   [label](const std::string& typed) {
                       if (label) label->text = typed;
                   },
                   text, 0.5f, true)
        .SetTarget(label.Get());
}

void PassiveCell::ShowLocks(bool shown) {
    SetShown(lockedImage, shown);
    SetShown(grayLockedImage, shown);
    SetShown(lockedBGImage, shown);
}

// The locked argument replaces the flag saved in the unit, and the states are tested in order:
// locked, claimed, available, then closed. A unit saved as available but passed with locked true
// is therefore drawn locked.
void PassiveCell::Init(const PassiveUnit& unit, int index, int innerIndex, bool locked) {
    for (auto& [rarity, background] : bgRarity) SetShown(background, rarity == unit.boostRarity);
    data = unit;
    data.isLocked = locked;
    data.index = index;
    data.innerIndex = innerIndex;

    if (data.isLocked) {
        SetShown(lockedImage, true);
        SetShown(grayLockedImage, true);
        SetShown(claimedImage, false);
    } else if (data.isClaimed) {
        SetShown(claimedImage, true);
        SetShown(lockedBGImage, false);
        SetShown(lockedImage, false);
        SetInteractable(claimButton, false);
        // a claimed cell is spent: no advertisement buys it again
        SetShown(adButton, false);
    } else if (data.isAviable) {
        if (data.type == PassiveType::MoreReward) {
            SetShown(claimedImage, false);
            SetInteractable(claimButton, false);
            const bool ready = IsAdReady();
            ShowLocks(!ready);
            SetShown(adButton, ready);
        } else {
            ShowLocks(false);
            SetShown(claimedImage, false);
        }
        Pulse();
    } else {
        // Neither locked, claimed nor available: the state a boost cell is left in when its
        // partner was claimed. It can still be won here by advertisement.
        SetShown(lockedBGImage, true);
        SetShown(adButton, IsAdReady());
    }

    if (boosterImage) {
        PassiveController* controller = PassiveController::Instance();
        boosterImage->sprite = controller ? engine::ui::Sprites::Named(controller->GetSpriteFromType(data.type)) : nullptr;
    }
    if (data.type == PassiveType::Reward)
        TypeDescription("随机物品x1");
    else if (data.type == PassiveType::MoreReward)
        TypeDescription("随机物品x3");
    else
        TypeDescription(engine::Format(descriptionTextFormat, ShownAmount(data.type, data.boostCount), LocalizedTexts().GetText(data.boostName)));
}

// Changes the card first and the stored couple second. The controller opens both stored cells at
// once, so unlocking the partner card afterwards repeats the same write without changing the
// result.
void PassiveCell::Unlock() {
    Shake(1.0f);
    // Three items can be had by advertisement alone, so with none ready the card keeps its locked
    // look, although its flags are opened below.
    if (data.type == PassiveType::MoreReward && !IsAdReady()) {
        SetShown(adButton, false);
        ShowLocks(true);
        SetInteractable(claimButton, false);
    } else {
        if (data.type == PassiveType::MoreReward) SetShown(adButton, true);
        SetShown(lockedImage, false);
        SetShown(lockedBGImage, false);
        if (gameObject()->activeInHierarchy()) {
            SetShown(grayLockedImage, false);
            Pulse();
        }
    }
    data.isLocked = false;
    data.isAviable = true;
    PassiveController* controller = PassiveController::Instance();
    if (!controller) return;
    if (IsRewardKind(data.type))
        controller->UnlockRewardCells(data.index);
    else
        controller->UnlockCells(data.index);
}

void PassiveCell::Claim() {
    // three items come only by advertisement, and a reward cell never grants a boost
    if (!data.isAviable || data.isClaimed || data.type == PassiveType::MoreReward) return;
    PassiveController* controller = PassiveController::Instance();
    // the stored cell decides: a card left available on screen must not give a second free claim
    const PassiveUnit* stored = controller ? controller->StoredCell(data) : nullptr;
    if (!stored || !stored->isAviable) return;
    StopTweens();
    if (data.type == PassiveType::Reward) {
        if (!controller->SaveDate(data)) return;
        if (showRewardPart) showRewardPart(static_cast<int>(data.boostCount));
    } else {
        // This call goes through the track screen, which replaces this card's data with a copy
        // whose isAviable is false. The indices come through unchanged, so they still name the
        // right cell in the next call.
        if (!controller->AddPassiveBuff(data)) return;
        controller->CellUnavailable(data.index, data.innerIndex);
    }
    SetShown(claimedImage, true);
    Shake(0.5f);
    SetInteractable(claimButton, false);
    data.isClaimed = true;
}

void PassiveCell::OnWatchAd() {
    if (data.isClaimed) return;
    engine::Ref<PassiveCell> self(this);
    NativeAdManger::Instance()->OpenAd(AdPosition(), [self] { if (self) self->OnAdWatched(); }, nullptr);
}

// Runs when the advertisement reports back, which may be well after the click, so the claimed flag
// is tested again. isAviable is left out of the test on purpose of the flow: a partner's claim
// clears it, and the advertisement is the way past that.
void PassiveCell::OnAdWatched() {
    PassiveController* controller = PassiveController::Instance();
    if (!controller || data.isClaimed) return;
    StopTweens();
    if (data.type == PassiveType::MoreReward) {
        if (!controller->SaveDate(data)) return;
        if (showRewardPart) showRewardPart(3);
    } else {
        // a watched advertisement always pays: the boost is claimed unless it already was
        if (!controller->AddPassiveBuff(data)) return;
        controller->CellUnavailable(data.index, data.innerIndex);
    }
    SetShown(claimedImage, true);
    SetShown(lockedBGImage, false);
    Shake(0.5f);
    SetInteractable(claimButton, false);
    SetInteractable(adButton, false);
    SetShown(adButton, false);
    data.isClaimed = true;
}

// Called on the partner of a card that was just claimed. Unclaimed, it closes and offers itself by
// advertisement. Already claimed, it gets back the open flags that CellSelectedUpdate cleared, so
// code that asks for claimable cards must test isClaimed as well.
void PassiveCell::SelectedLock() {
    StopTweens();
    if (!data.isClaimed) {
        SetShown(claimedImage, false);
        SetShown(lockedBGImage, true);
        SetShown(adButton, IsAdReady());
    } else {
        data.isLocked = false;
        data.isAviable = true;
    }
}

}  // namespace Passive
