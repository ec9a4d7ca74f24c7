/*
 * Shows an offer of random catalogue items that are granted for watching an advertisement. Show
 * draws the items into reward and opens the panel, and Entrance and CardFall animate it. The get
 * button opens the advertisement, whose callback runs Collect to grant the items, fly the cards
 * away and hide the panel. Hide folds everything up, calls Clear to restore the resting state and
 * then reports to the caller. The showing_ flag lets one Hide through per Show.
 */
#include "progression/ItemsOffer.h"

#include <algorithm>

#include "battle/ModelPortrait.h"
#include "characters/model/ModelKit.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "services/AnalyticsHelper.h"
#include "services/NativeAdManger.h"

namespace {
// the way under which the statistics hear of offered items
constexpr int kOfferWay = 3;
constexpr int kOfferSource = 2;
}  // namespace

// An unknown position gives two empty strings, and Show then leaves the texts already on the panel
// as they are.
std::pair<std::string, std::string> ItemsOffer::Titles(const std::string& position) {
    if (position == "gift_mfzs") return {"不可错过的超级优惠", "特惠物品包"};
    if (position == "box_mfzs") return {"提升战队战斗力", "物品加强包"};
    return {};
}

// Adds one of each item to the inventory. An item already held with count 2 goes to 3, while a new
// one starts at 1. The list of last added items gets an identifier once, however often it is
// granted. The pointers must not be null.
void ItemsOffer::Grant(const std::vector<const InventoryItemData*>& items) {
    InventoryData& inventory = SLS::Data().InventoryData;
    NativeAdManger* statistics = NativeAdManger::Instance();
    for (const InventoryItemData* item : items) {
        AnalyticsHelper::Component_Get(kOfferSource, *item);
        if (statistics) statistics->GetComponents(item->itemName(), kOfferWay);
        const int id = item->uniqueItemIdentificator;
        const auto hasId = [id](const InventoryData::ItemIdentificatorCountStruct& e) { return e.itemIdentificator == id; };
        auto owned = std::find_if(inventory.itemsInInventory.begin(), inventory.itemsInInventory.end(), hasId);
        if (owned != inventory.itemsInInventory.end())
            ++owned->itemCount;
        else
            inventory.itemsInInventory.emplace_back(id, 1);
        if (std::none_of(inventory.lastAddedItemsToInventory.begin(), inventory.lastAddedItemsToInventory.end(), hasId))
            inventory.lastAddedItemsToInventory.emplace_back(id, 1);
    }
    // a paid reward is kept even if the game is closed right after
    inventory.Save();
}

void ItemsOffer::Start() {
    // where each card sits in the panel: the panel may not be laid out yet, and it moves when it opens
    for (const auto& card : itemsCard) {
        const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(card.Get());
        // A card that isn't a RectTransform still stores a zero, so the positions keep the same
        // indices as itemsCard.
        startCardPositions.push_back(rect ? glm::vec3(rect->anchoredPosition(), 0.0f) : glm::vec3(0.0f));
    }
    engine::Ref<ItemsOffer> self(this);
    if (getButton) getButton->onClick.Add([self] {
            if (self) self->OnGetButtonClick();
        });
    if (closeButton) closeButton->onClick.Add([self] {
            if (self) self->Hide(nullptr);
        });
    Clear();
}

// Puts the panel into the state the entrance starts from: the button has no width, the content no
// height, and the cards and rays no size. Cards go back to their recorded places because Collect
// moves them onto the button. The pulse is stopped first, since it would go on starting scale
// tweens on the button.
void ItemsOffer::Clear() {
    StopRoutine(pulse_);
    if (getButton) getButton->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    if (content) content->transform()->SetLocalScale({1.0f, 0.0f, 1.0f});
    if (closeButton) closeButton->transform()->SetLocalScale(glm::vec3(0.0f));
    for (const auto& image : itemsImages)
        if (image) image->transform()->SetLocalScale(glm::vec3(1.0f));
    for (std::size_t i = 0; i < itemsCard.size(); ++i)
        if (itemsCard[i]) {
            itemsCard[i]->SetLocalScale(glm::vec3(0.0f));
            if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(itemsCard[i].Get()); rect && i < startCardPositions.size())
                rect->SetAnchoredPosition(glm::vec2(startCardPositions[i]));
        }
    for (const auto& name : itemsNames)
        if (name) name->text.clear();
    for (const auto& ray : rays)
        if (ray) ray->SetLocalScale(glm::vec3(0.0f));
}

void ItemsOffer::Show(const std::string& position, Action, Action onHided) {
    OnHidenEvent = std::move(onHided);
    adpos = position;
    showing_ = true;
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenNativeAd(0.0f);
    const auto [title, pack] = Titles(position);
    if (!title.empty() && getNowText) getNowText->text = title;
    if (!pack.empty() && boosterPackText) boosterPackText->text = pack;
    // different items of the whole catalogue, one per card
    std::vector<const InventoryItemData*> all = DataHolder::Instance()->itemsData.AllItems();
    reward.clear();
    // Each drawn item is removed from the local copy of the catalogue, so none comes twice. A
    // catalogue of two items with three cards gives two rewards, and the third card stays without
    // one.
    while (reward.size() < itemsImages.size() && !all.empty()) {
        const std::size_t at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())));
        reward.push_back(all[at]);
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (std::size_t i = 0; i < reward.size(); ++i)
        StartRoutine(ModelPortrait::PhotographInto(transform(), ModelPortrait::FarAway(),
                                                   model::ModelKit::Default().Models(*reward[i]).itemModel, cameraSpawnOffset,
                                                   itemsImages[i]));
    gameObject()->SetActive(true);
    if (bgImage) {
        // The background blocks touches from the start, so none reach the screens behind during
        // the fade. The panel itself accepts input once its fade is over.
        bgImage->blocksRaycasts = true;
        engine::Ref<engine::ui::CanvasGroup> bg = bgImage;
        engine::ui::DOFade(bgImage.Get(), 1.0f, 0.2f).OnComplete([bg] {
            if (bg) bg->interactable = true;
        });
    }
    if (content) {
        content->transform()->SetLocalScale({1.0f, 0.0f, 1.0f});
        engine::Ref<ItemsOffer> self(this);
        engine::ui::DOFade(content.Get(), 1.0f, 0.2f).OnComplete([self] {
            if (!self || !self->content) return;
            self->content->blocksRaycasts = true;
            self->content->interactable = true;
            engine::DOScaleY(self->content->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
            self->StartRoutine(self->Entrance());
            AnalyticsHelper::Rewarded_Offer("ad_rewarded_get_items_offer");
        });
    }
}

engine::Routine ItemsOffer::Entrance() {
    for (const auto& ray : rays)
        if (ray) engine::DOScale(ray.Get(), 1.0f, 1.0f).SetEase(engine::Ease::OutBack);
    StartRoutine(CardFall());
    if (boosterPackText) engine::DOShakeScale(boosterPackText->transform(), 0.5f, glm::vec3(0.0f, 0.3f, 0.0f), 5, 90.0f, true);
    if (getButton) engine::DOScaleX(getButton->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
    // The close button has no size yet and starts growing after a delay of 1.5 seconds, well after
    // the get button has opened.
    if (closeButton) engine::DOScale(closeButton->transform(), 1.0f, 1.0f).SetDelay(1.5f);
    for (const auto& image : itemsImages) {
        if (!image) continue;
        engine::Transform* t = image->transform();
        engine::Sequence::Create().Append(engine::DOScale(t, 1.2f, 0.2f)).Append(engine::DOScale(t, 1.0f, 0.3f));
        co_await engine::WaitForSeconds(0.2);
    }
    // The button is passed as a parameter because the coroutine keeps its own copy of it; a
    // capture would live in the temporary lambda, which is gone after this statement. Each round
    // starts 2 seconds of scaling and waits 2.5, so rounds don't overlap. The loop ends when the
    // button is destroyed.
    pulse_ = StartRoutine([](engine::Ref<engine::ui::Button> button) -> engine::Routine {
        while (button) {
            engine::Transform* t = button->transform();
            engine::Sequence::Create().Append(engine::DOScale(t, 1.1f, 1.0f)).Append(engine::DOScale(t, 1.0f, 1.0f));
            engine::DOShakeRotation(t, 1.0f, glm::vec3(0.0f, 0.0f, 10.0f), 2, 90.0f, true);
            co_await engine::WaitForSeconds(2.5);
        }
    }(getButton));
}

engine::Routine ItemsOffer::CardFall() {
    // Matches the 0.3 seconds in which the content unfolds, so the cards drop into an open panel.
    co_await engine::WaitForSeconds(0.3);
    for (const auto& card : itemsCard)
        if (card) card->SetLocalScale(glm::vec3(0.0f));
    for (std::size_t i = 0; i < itemsCard.size(); ++i) {
        if (itemsCard[i]) engine::DOScale(itemsCard[i].Get(), 1.0f, 0.5f).SetEase(engine::Ease::OutBounce);
        // The reward size is tested on each pass because Collect empties the list and may do so
        // while the names are still being written.
        if (i < itemsNames.size() && itemsNames[i] && i < reward.size())
            engine::ui::DOText(itemsNames[i].Get(), reward[i]->itemName(), 0.5f, true);
        co_await engine::WaitForSeconds(0.2);
    }
}

void ItemsOffer::OnGetButtonClick() {
    NativeAdManger* ads = NativeAdManger::Instance();
    // Collect empties the rewards, so a tap after the items are granted does nothing.
    if (!ads || reward.empty()) return;
    engine::Ref<ItemsOffer> self(this);
    ads->OpenAd(adpos, [self] {
        if (self) self->StartRoutine(self->Collect());
    }, nullptr);
}

engine::Routine ItemsOffer::Collect() {
    if (content) content->interactable = false;
    if (bgImage) bgImage->interactable = false;
    // Granted before the animation, so the items are already stored if the flight is cut short.
    // Input is switched off first to keep the panel from being closed or tapped meanwhile.
    Grant(reward);
    reward.clear();
    float reduction = 0.0f;
    for (const auto& cardRef : itemsCard) {
        engine::Transform* card = cardRef.Get();
        if (!card) continue;
        engine::Ref<engine::ui::Button> button = getButton;
        // Each card is quicker than the one before: growing takes 0.3, 0.24 and 0.18 seconds and
        // flying 0.5, 0.44 and 0.38. The growing time stays above zero for the first five cards.
        const float fly = 0.5f - reduction;
        engine::DOScale(card, 1.2f, 0.3f - reduction).OnComplete([cardRef, button, fly] {
            if (!cardRef || !button) return;
            engine::DOMove(cardRef.Get(), button->transform()->position(), fly).SetEase(engine::Ease::InBack);
            engine::DOScale(cardRef.Get(), 0.0f, fly).SetEase(engine::Ease::InBack).OnComplete([button] {
                if (!button) return;
                // Ends the tweens still running on the button, so the shakes of cards landing
                // close together don't add up.
                engine::DOKill(button->transform());
                engine::DOShakeScale(button->transform(), 0.1f, glm::vec3(0.2f), 10, 90.0f, true);
            });
        });
        co_await engine::WaitForSeconds(0.3f - reduction);
        reduction += 0.06f;
    }
    co_await engine::WaitForSeconds(0.3);
    Hide(nullptr);
}

void ItemsOffer::Hide(Action) {
    // The close button and the end of Collect both come here; the second call finds the flag down
    // and leaves, so the caller is told once.
    if (!showing_) return;
    showing_ = false;
    if (bgImage) bgImage->interactable = false;
    if (content) content->interactable = false;
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->CloseNativeAd();
    engine::Ref<ItemsOffer> self(this);
    const auto fadeOut = [self] {
        if (!self) return;
        if (self->content) engine::ui::DOFade(self->content.Get(), 0.0f, 0.2f);
        if (self->bgImage) {
            engine::ui::DOFade(self->bgImage.Get(), 0.0f, 0.2f).OnComplete([self] {
                if (!self) return;
                if (self->bgImage) self->bgImage->blocksRaycasts = false;
                if (self->content) self->content->blocksRaycasts = false;
                self->Clear();
                // The callback is moved out and the member emptied before the call, so it can't
                // run twice and a new one stored during the call isn't wiped. Clear comes first,
                // so the caller finds the panel reset.
                Action done = std::move(self->OnHidenEvent);
                self->OnHidenEvent = nullptr;
                if (done) done();
                self->OfferBase::Hide(nullptr);
            });
        }
    };
    if (content)
        engine::DOScaleY(content->transform(), 0.0f, 0.3f).SetEase(engine::Ease::InBack).OnComplete(fadeOut);
    else
        fadeOut();
}
