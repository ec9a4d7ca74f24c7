/*
 * Runs the reward ladder on the passive track's screen, overriding the base's hooks so that it
 * works on the reward couples. A card's callback leads to ShowRewardPart, which has the generator
 * grant the items and sorts them into groups. ShowNextGroup then takes one group at a time off
 * rewardItems; the claim button asks for the next, and the continue button closes the part after
 * the last. The items are granted before the first group appears, so the buttons merely page
 * through them.
 */
#include "arena/ArenaRewardUI.h"

#include <algorithm>

#include "arena/ArenaSelectUIController.h"
#include "arena/PassiveController.h"
#include "battle/Taptic.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UITweens.h"
#include "foundation/ButtonAnimation.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "progression/RewardGenerator.h"
#include "services/NativeAdManger.h"

using Passive::PassiveController;

namespace {

void PlayClaimJingle() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySingleSound(SoundController::SoundKey::OnItemRewardClaimJingle);
}

}  // namespace

void ArenaRewardUI::Start() {
    PassiveUI::Start();
    if (continueRewardButton) continueRewardButton->onClick.Add(engine::ui::UIBuilder::WhileAlive(this, &ArenaRewardUI::OnContinueReward));
    if (claimButton) claimButton->onClick.Add(engine::ui::UIBuilder::WhileAlive(this, &ArenaRewardUI::OnClaim));
}

// Returns a reference into the controller's current data, so changes made through it are changes
// to that data. A PassiveController must exist by the time this is called.
std::vector<Passive::PassiveUnitsCouple>& ArenaRewardUI::Couples() const {
    return PassiveController::Instance()->currentData.RewardUnitCouple;
}

void ArenaRewardUI::ExtendCouples() const { PassiveController::Instance()->AddtionalRewardRandomCells(); }

bool ArenaRewardUI::CountsForMarker(const Passive::PassiveCell& card) const {
    return card.Data().type == Passive::PassiveType::Reward && card.Data().isAviable && !card.Data().isClaimed;
}

void ArenaRewardUI::CardDrawn(Passive::PassiveCell& card) {
    // The card keeps this callback and may call it after the screen is gone, hence the Ref tested
    // inside.
    engine::Ref<ArenaRewardUI> self(this);
    card.showRewardPart = [self](int count) {
        if (self) self->ShowRewardPart(count);
    };
}

void ArenaRewardUI::MarkOnPanel(bool claimable) const {
    // The panel is looked up at each call and may be absent, in which case there is no dot to set.
    auto* panel = engine::FindObjectOfType<Raids::ArenaSelectUIController>();
    if (panel && panel->rewardRedHot) panel->rewardRedHot->SetActive(claimable);
}

void ArenaRewardUI::Show() {
    // the rating is the passive track's: the line stays, the couples it has reached open
    SetRewardText(0);
    // The base's Show has to be named in full, because the Show declared in this class hides it.
    PassiveUI::Show(0);
}

// Items match by identifier, not by pointer, and null entries are dropped. The draw A, B, A
// becomes A with a count of 2, then B with a count of 1.
std::vector<ArenaRewardUI::RewardItemsCount> ArenaRewardUI::Group(const std::vector<const InventoryItemData*>& items) {
    std::vector<RewardItemsCount> groups;
    for (const InventoryItemData* item : items) {
        if (!item) continue;
        auto same = std::find_if(groups.begin(), groups.end(), [item](const RewardItemsCount& group) {
            return group.item->uniqueItemIdentificator == item->uniqueItemIdentificator;
        });
        if (same == groups.end())
            groups.push_back({item, 1});
        else
            ++same->count;
    }
    return groups;
}

void ArenaRewardUI::ShowRewardPart(int count) {
    RewardGenerator* generator = RewardGenerator::Instance();
    // Checked before the part opens, so a missing generator leaves the ladder on screen rather
    // than an empty item part.
    if (!generator) {
        engine::Log::Error("the reward ladder has no reward generator: the claimed items cannot be given");
        return;
    }
    if (rewardPart) {
        // The part takes no taps until its one-second fade-in ends, so the first group cannot be
        // skipped unseen.
        rewardPart->interactable = false;
        rewardPart->alpha = 0.0f;
        rewardPart->gameObject()->SetActive(true);
        engine::Ref<engine::ui::CanvasGroup> part = rewardPart;
        engine::ui::DOFade(rewardPart.Get(), 1.0f, 1.0f).OnComplete([part] {
            if (part) part->interactable = true;
        });
    }
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenNativeAd(0.0f);
    for (const auto& button : {continueRewardButton, claimButton})
        if (button) button->interactable = true;
    // the items are in the saved inventory once the generator returns
    rewardItems = Group(generator->GenerateItemsReward(count));
    ShowNextGroup();
}

void ArenaRewardUI::ShowNextGroup() {
    Taptic::Play(Taptic::Kind::Success);
    if (rewardItems.empty()) return;
    // Copied, not referenced: the erase on the next line would leave a reference to the front
    // entry pointing at the wrong group or at none.
    const RewardItemsCount group = rewardItems.front();
    rewardItems.erase(rewardItems.begin());
    curRewardData = group.item;
    if (rewardItemNameText) rewardItemNameText->text = group.item->itemName();
    if (rewardItemsCountText) rewardItemsCountText->text = engine::Format(rewardItemsCountTextFormat, group.count);
    std::vector<int>& opened = SLS::Data().InventoryData.openedItems;
    // Looked up before the identifier is added below; afterwards every item would count as seen.
    // The list is saved at once, so the item is not new the next time either.
    const bool isNew = std::find(opened.begin(), opened.end(), group.item->uniqueItemIdentificator) == opened.end();
    if (isNew) {
        opened.push_back(group.item->uniqueItemIdentificator);
        SLS::Data().InventoryData.Save();
    }
    if (newItemText) {
        newItemText->gameObject()->SetActive(isNew);
        // OnClaim shrinks this label to nothing, so it needs its full size back before it can be
        // seen again.
        newItemText->transform()->SetLocalScale(glm::vec3(1.0f));
    }
    // The shown group has already left the list, so an empty list means this is the last one. With
    // groups A x2 and B x1, A comes with the claim button and B with the continue button.
    ButtonAnimation::Show((rewardItems.empty() ? continueRewardButton : claimButton).Get());
}

void ArenaRewardUI::OnClaim() {
    PlayClaimJingle();
    if (newItemText) engine::DOScale(newItemText->transform(), 0.0f, 0.3f);
    ButtonAnimation::Hide(claimButton.Get());
    engine::Ref<ArenaRewardUI> self(this);
    // The screen is passed as a parameter because a coroutine copies its parameters into its
    // frame, while a lambda's captures would vanish with the temporary lambda at the first wait.
    // The wait lets the claim button finish hiding before the next group may show it again.
    StartRoutine([](engine::Ref<ArenaRewardUI> screen) -> engine::Routine {
        co_await engine::WaitForSeconds(ButtonAnimation::kTime);
        if (!screen) co_return;
        if (screen->rewardItemsCountText) screen->rewardItemsCountText->text.clear();
        screen->ShowNextGroup();
    }(self));
}

void ArenaRewardUI::OnContinueReward() {
    if (SoundController* sound = SoundController::Instance()) sound->PlayAmbiantSound(SoundController::SoundKey::OnItemRewardClaimJingle);
    ButtonAnimation::Hide(continueRewardButton.Get());
    // Both buttons are hidden, whichever of them was in view.
    ButtonAnimation::Hide(claimButton.Get());
    Taptic::Play(Taptic::Kind::Light);
    curRewardData = nullptr;
    if (rewardPart) {
        // Taps are refused during the fade-out. The callback restores the flag and then switches
        // the object off, so the part is left in a usable state.
        rewardPart->interactable = false;
        engine::Ref<engine::ui::CanvasGroup> part = rewardPart;
        engine::ui::DOFade(rewardPart.Get(), 0.0f, 1.0f).OnComplete([part] {
            if (!part) return;
            part->interactable = true;
            part->gameObject()->SetActive(false);
        });
    }
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->CloseNativeAd();
}
