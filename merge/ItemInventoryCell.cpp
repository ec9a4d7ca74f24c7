/*
 * Shows one item type in a shelf cell: its model, its count, and a lock or an ad offer when there
 * is nothing to take. ItemData sets the item first, then ChangeCount and SpawnItem refresh the
 * view from itemData and count. Both end in CalculateBlockLeague, which may override the icons
 * they chose. Colour follows the count: the model is grey at zero.
 */
#include "merge/ItemInventoryCell.h"

#include <string>

#include "engine/random/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "foundation/DataHolder.h"
#include "foundation/Extensions.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/ObjectTags.h"
#include "merge/ShelfServices.h"
#include "services/AnalyticsHelper.h"
#include "services/GlobalDate.h"

namespace {
constexpr const char* kRefillAdPosition = "item_mfzs";
}  // namespace

void ItemInventoryCell::OnEnable() { ShowOrHide(0.0f); }

void ItemInventoryCell::ShowOrHide(float) {
    if (nameBg) nameBg->SetActive(GlobalDate::ShowUI);
}

void ItemInventoryCell::ItemData(const ItemsInInventoryEntry& entry) {
    itemData = entry.item;
    // ChangeCount adds to the count, so entry.count goes on top of what the cell already holds.
    // itemData must be set before this, because the call spawns the model from it.
    ChangeCount(entry.count, true);
    SpawnItem();
}

void ItemInventoryCell::ChangeCount(int value, bool isUpdateModel) {
    // `value` is a change, not a new total, and the result stops at zero: a count of 2 with -5
    // gives 0.
    count = std::max(0, count + value);
    if (countText) countText->text = std::to_string(count);
    if (isUpdateModel) SpawnItem();
    const bool offerRefill = count == 0 && ShelfServices::IsMainTutorialEnd() && ShelfServices::IsAdReady(kRefillAdPosition);
    if (offerRefill) {
        if (rvIcon) rvIcon->gameObject()->SetActive(true);
        if (countText) countText->gameObject()->SetActive(false);
        if (lockIcon) lockIcon->SetActive(false);
        ShakeAdIcon();
    } else {
        if (rvIcon) rvIcon->gameObject()->SetActive(false);
        if (lockIcon) lockIcon->SetActive(false);
        if (countText) countText->gameObject()->SetActive(true);
    }
    // Runs last, because for a league not yet reached it replaces the icons and the count text set
    // above.
    CalculateBlockLeague();
}

void ItemInventoryCell::ShakeAdIcon() {
    engine::Transform* icon = rvIcon.Get();
    if (!icon) return;
    // The shakes below loop without end, so the old ones are ended first; otherwise each further
    // call would add another pair.
    engine::DOKill(icon, true);
    engine::DOShakeScale(icon, engine::Random::Range(3.0f, 5.0f), glm::vec3(0.005f), 2, 90.0f, true).SetLoops(-1);
    engine::DOShakeRotation(icon, engine::Random::Range(1.0f, 4.0f), glm::vec3(20.0f), 10, 90.0f, true).SetLoops(-1);
}

void ItemInventoryCell::SpawnItem() {
    for (auto& [rarity, background] : itemsTable)
        if (background) background->SetActive(rarity == RarityData::RarityEnum::Rare);
    if (itemNameText && itemData) itemNameText->text = itemData->itemName();
    if (!itemPos) return;
    Extensions::DestroyAllChild(itemPos.Get());
    // Count() brings the label back to this colour after its red flash.
    if (countText) startColortext = countText->color;
    engine::GameObject* model = engine::Instantiate(itemPrefab, itemPos.Get());
    item = model ? model->GetComponent<InventoryItem>() : nullptr;
    if (InventoryItem* shown = item.Get()) {
        Extensions::SetToParent(shown->transform(), itemPos.Get());
        shown->Setup(itemData);
        shown->transform()->SetLocalScale(glm::vec3(0.1f));
        engine::DOScale(shown->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
        if (engine::Collider* first = shown->gameObject()->GetComponentInChildren<engine::Collider>(true))
            first->gameObject()->SetTag(ObjectTags::ItemInCell);
    }
    // Must follow Setup, which puts the MonoTextureEnabler components on the new model's parts.
    ControllMonoTexture();
    CalculateBlockLeague();
}

void ItemInventoryCell::CalculateBlockLeague() {
    if (!itemData) return;
    const RewardDropTable& drops = DataHolder::Instance()->rewardDropTable;
    const RewardDropTable::DropItemBattleCount* row = drops.GetRow(itemData->type);
    // An item without a row in the drop table counts as open from Bronze1.
    const auto opensIn = row ? row->openInLeague : LeagueValuesData::LeagueEnum::Bronze1;
    // Leagues are compared by their enum values, so the order of the enum is the order of
    // progress.
    if (static_cast<int>(ShelfServices::CurrentLeague()) >= static_cast<int>(opensIn)) {
        if (lockIcon) lockIcon->SetActive(false);
        return;
    }
    // Items already in stock stay usable even when their league has not been reached.
    if (count > 0) return;
    if (ShelfServices::IsMainTutorialEnd() && ShelfServices::IsAdReady(kRefillAdPosition)) {
        if (rvIcon) rvIcon->gameObject()->SetActive(true);
        AnalyticsHelper::Rewarded_Offer("ad_rewarded_get_item");
        isBlock = false;
    } else {
        if (rvIcon) rvIcon->gameObject()->SetActive(false);
        isBlock = true;
    }
    if (countText) countText->gameObject()->SetActive(false);
    if (lockIcon) lockIcon->SetActive(true);
    if (lockText && !drops.dropTable.empty()) {
        const auto* league = DataHolder::Instance()->leagueValuesData.GetCurLeague(opensIn);
        lockText->text = (league ? league->leagueName() : std::string()) + "获得";
    }
}

// Not a plain getter: at zero it also shakes the model and flashes the label red. Code that only
// needs the number without this feedback should read `count`.
int ItemInventoryCell::Count() {
    if (count == 0) {
        if (engine::Transform* model = ModelTransform()) {
            engine::DOKill(model, true);
            engine::DOShakeRotation(model, 0.4f, glm::vec3(30.0f), 10, 90.0f, true);
        }
        if (engine::ui::Text* label = countText.Get()) {
            const engine::Color back = startColortext;
            engine::Ref<engine::ui::Text> labelRef(label);
            engine::ui::DOColor(label, engine::Color(1.0f, 0.0f, 0.0f, label->color.a), 0.2f).OnComplete([labelRef, back] {
                // The flash takes 0.2 seconds each way. The label is checked again, since it may
                // be gone when the first half ends.
                if (labelRef) engine::ui::DOColor(labelRef.Get(), back, 0.2f);
            });
        }
    }
    return count;
}

void ItemInventoryCell::ControllMonoTexture() { ControllMonoTexture(count > 0); }

void ItemInventoryCell::ControllMonoTexture(bool isColor) {
    // Built anew each time, because SpawnItem replaces the model and with it the components listed
    // here.
    monoTextureEnablers.clear();
    for (MonoTextureEnabler* enabler : gameObject()->GetComponentsInChildren<MonoTextureEnabler>(true)) {
        monoTextureEnablers.emplace_back(enabler);
        if (isColor)
            enabler->DisableMono();
        else
            enabler->EnableMono();
    }
}

void ItemInventoryCell::ShowPopupAsync(int popupCount) {
    if (engine::ParticleSystem* particles = newItemsParticle.Get()) particles->Play();
    engine::ui::Text* anchor = countText.Get();
    if (!anchor || !popupTextPrefab) return;
    engine::GameObject* popup = popupTextPrefab(anchor->transform());
    if (!popup) return;
    Extensions::SetToParent(popup->transform(), anchor->transform());
    if (auto* label = popup->GetComponentInChildren<engine::ui::Text>()) label->text = "+" + std::to_string(popupCount);
    // rises 0.15 world units over a second
    const float parentScale = anchor->transform()->lossyScale().y;
    // The move is in local units, so the world height is divided by the parent's scale: at a scale
    // of 0.01 it is 15 units. A scale of zero or below counts as 1, which avoids a division by
    // zero.
    engine::DOLocalMoveY(popup->transform(), 0.15f / (parentScale > 0.0f ? parentScale : 1.0f), 1.0f);
    StartRoutine(FadePopupLater(popup->GetComponent<engine::ui::CanvasGroup>()));
}

engine::Routine ItemInventoryCell::FadePopupLater(engine::Ref<engine::ui::CanvasGroup> group) {
    // The half second of waiting plus the half second of fading ends together with the one second
    // rise.
    co_await engine::DelayMilliseconds(500);
    if (engine::ui::CanvasGroup* fading = group.Get()) engine::ui::DOFade(fading, 0.0f, 0.5f);
}
