/*
 * Fills and animates the pop-up for a newly reached league. Setup sets the contents, starts the
 * entrance tweens, and launches separate routines for the item photograph, the typed name and the
 * particles, which all run side by side. Show and Hide only fade the canvas group and switch its
 * input, so Setup has to be called separately.
 */
#include "progression/NewLocationUIController.h"

#include "battle/ModelPortrait.h"
#include "characters/model/ModelKit.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/Utf8.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/DataHolder.h"
#include "progression/LeagueStarPrefab.h"
#include "progression/LeagueUnlock.h"

void NewLocationUIController::Setup(LeagueValuesData::LeagueEnum league) {
    const DataHolder* holder = DataHolder::Instance();
    if (leagueMedal) leagueMedal->color = LeagueStarPrefab::LeagueColor(league);
    LeagueStarPrefab::FillStars(itemsRewardParrent.Get(), itemsRewardPrefab, league);
    const InventoryItemData* item = holder ? LeagueUnlock(*holder, league) : nullptr;
    if (itemName) itemName->text = item ? item->itemName() : "";
    if (item)
        StartRoutine(ModelPortrait::PhotographInto(transform(), glm::vec3(4995.0f), model::ModelKit::Default().Models(*item).itemModel,
                                                   cameraSpawnOffset, itemImage));
    // the entrance
    if (leagueMedal) {
        engine::Transform* medal = leagueMedal->transform();
        medal->SetLocalScale(glm::vec3(0.0f));
        // The scale shake waits for the growth to end because both drive the medal's scale; the
        // rotation shake below can start at once.
        engine::DOScale(medal, 1.0f, 0.3f).OnComplete([medal] {
            engine::DOShakeScale(medal, 1.0f, glm::vec3(1.0f, 0.0f, 0.0f), 10, 90.0f, true);
        });
        engine::DOShakeRotation(medal, 0.5f, glm::vec3(0.0f, 0.0f, 90.0f), 20, 90.0f, true);
    }
    if (itemParrent) {
        // The item starts at five times its size and springs back to normal.
        itemParrent->SetLocalScale(glm::vec3(5.0f));
        engine::DOScale(itemParrent.Get(), 1.0f, 1.0f).SetEase(engine::Ease::OutElastic);
    }
    if (itemsRewardParrent)
        for (engine::Transform* star : itemsRewardParrent->children()) {
            engine::DOShakeRotation(star, 1.0f, glm::vec3(0.0f, 0.0f, 90.0f), 10, 90.0f, true);
            engine::DOShakeScale(star, 1.0f, glm::vec3(1.0f), 10, 90.0f, true);
        }
    const auto* row = holder ? holder->leagueValuesData.GetCurLeague(league) : nullptr;
    StartRoutine(TypeName(row ? row->leagueName() : ""));
    StartRoutine(StartParticles());
    engine::Log::Info("LeagueUp");
}

// The name is taken by value because the routine outlives the call that passed it. Splitting by
// UTF-8 characters keeps multi-byte letters whole. Each letter waits 0.05 seconds first, so eight
// letters take about 0.4 seconds.
engine::Routine NewLocationUIController::TypeName(std::string name) {
    if (!leagueName) co_return;
    leagueName->text.clear();
    for (const std::string& letter : engine::Utf8Characters(name)) {
        co_await engine::WaitForSeconds(kLetterTime);
        // The label is checked again after each wait, since it may have been destroyed meanwhile.
        if (leagueName) leagueName->text += letter;
    }
}

engine::Routine NewLocationUIController::StartParticles() {
    for (std::size_t i = 0; i < particles.size(); ++i) {
        // Three systems start at about 0, 0.1 and 0.2 seconds; an empty entry still uses up its
        // slot.
        if (i > 0) co_await engine::WaitForSeconds(0.1);
        if (particles[i]) {
            particles[i]->gameObject()->SetActive(true);
            particles[i]->Play();
        }
    }
}

void NewLocationUIController::Show() {
    if (!content) return;
    content->gameObject()->SetActive(true);
    engine::Ref<engine::ui::CanvasGroup> group = content;
    // Input opens only when the fade has ended, and the captured reference is checked in case the
    // group is gone by then.
    engine::ui::DOFade(content.Get(), 1.0f, 0.2f).OnComplete([group] {
        if (!group) return;
        group->interactable = true;
        group->blocksRaycasts = true;
    });
}

void NewLocationUIController::Hide() {
    if (!content) return;
    // Input closes before the fade starts, so a fading pop-up takes no more clicks; the object
    // itself stays active.
    content->interactable = false;
    content->blocksRaycasts = false;
    engine::ui::DOFade(content.Get(), 0.0f, 0.2f);
}
