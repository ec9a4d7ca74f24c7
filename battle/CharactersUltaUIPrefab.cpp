/*
 * Runs one ultimate button through routines that Setup starts together. Charge adds time to
 * curUltaCd until it reaches startUltaCd, while Display turns the same two values into the grey
 * veil and watches for the unit's death. A tap on a charged button empties the counter, so the
 * Charge loop, still running, begins again. Once Display sets isDeath, the button no longer lights
 * up, fires or unblocks.
 */
#include "battle/CharactersUltaUIPrefab.h"

#include "battle/BattleLevelController.h"
#include "battle/CharacterUIPrefab.h"
#include "battle/ElementIcon.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"
#include "foundation/SoundController.h"

namespace {
// an ultimate runs in whichever battle this is
bool UltimateRunning() {
    // With no battle instance, no ultimate counts as running.
    BattleLevelController* battle = BattleLevelController::Instance();
    return battle && battle->isSlowTimeNow;
}

}  // namespace

void CharactersUltaUIPrefab::Setup(BattleCharacterController* unit, std::shared_ptr<engine::RenderTexture> texture) {
    controller = unit;
    texture_ = std::move(texture);
    if (characterImage) characterImage->texture = texture_;
    const BattleCharacterData* data = unit && unit->battleData ? unit->battleData.get() : nullptr;
    if (elementImage && data && data->mainType) elementImage->sprite = ElementIcon(data->mainType->element);
    // Without battle data the cooldown is 0, which IsCharged treats as never charged.
    startUltaCd = data ? data->ultimateCooldown : 0.0f;
    for (const auto& frame : {rarityFrame, elementBackground})
        if (frame && data) frame->color = CharacterUIPrefab::RarityColor(*data);
    if (clickButton) {
        // Stays untappable until Charge reaches the full cooldown.
        clickButton->interactable = false;
        engine::Ref<CharactersUltaUIPrefab> self(this);
        clickButton->onClick.Add([self] {
            if (self) self->OnClick();
        });
    }
    StartRoutine(Charge());
    StartRoutine(Display());
    StartRoutine(Glow());
    StartRoutine(RememberPositions());
}

engine::Routine CharactersUltaUIPrefab::RememberPositions() {
    co_await engine::WaitForSeconds(1.0);
    startPos = transform()->localPosition();
    // The raised position is an offset from the resting one: with 40, a resting y of -100 gives
    // -60.
    fullPos = startPos + glm::vec3(0.0f, upValueOnFull, 0.0f);
}

engine::Routine CharactersUltaUIPrefab::Charge() {
    float sinceShake = 0.0f;
    while (true) {
        co_await engine::WaitForSeconds(kChargeStep);
        if (!controller || controller->isDeath) co_return;
        if (!IsCharged()) {
            curUltaCd += kChargeStep;
            sinceShake = 0.0f;
            // Checked right after the step that may complete the charge, so the ready effect
            // starts once per charge. A cooldown of 10 needs about 200 steps of 0.05.
            if (IsCharged()) {
                if (clickButton) clickButton->interactable = true;
                ShowUltaEffect();
            }
        } else if ((sinceShake += kChargeStep) >= 1.0f - 1e-4f) {
            sinceShake = 0.0f;
            engine::DOComplete(transform());
            engine::DOShakeScale(transform(), 1.0f, glm::vec3(0.01f), 10, 90.0f, false);
        }
    }
}

engine::Routine CharactersUltaUIPrefab::Display() {
    while (!isDeath) {
        if (!controller || controller->isDeath) {
            if (clickButton) clickButton->interactable = false;
            // Set before HideUltaEffect and the return, so the death look is applied a single
            // time, at most about one step after the unit dies.
            isDeath = true;
            if (deathSkull) deathSkull->SetActive(true);
            HideUltaEffect();
            co_return;
        }
        // The veil is the share still to charge: 2.5 of 10 gives 0.75. It is held at 0 when the
        // counter overshoots, and a zero cooldown keeps it full instead of dividing by zero.
        const float veil = startUltaCd > 0.0f ? std::max(0.0f, 1.0f - curUltaCd / startUltaCd) : 1.0f;
        for (const auto& fill : {rawImageEffect, grayFill})
            if (fill) fill->fillAmount = veil;
        co_await engine::WaitForSeconds(kChargeStep);
    }
}

engine::Routine CharactersUltaUIPrefab::Glow() {
    // Pulses for as long as the image exists, even while it is disabled; the show and hide effects
    // only switch its visibility. Fading out takes half of the second wait, leaving a short dark
    // pause.
    while (lightImage) {
        engine::ui::DOFade(lightImage.Get(), 0.8f, 1.0f);
        engine::DOScale(lightImage->transform(), 1.1f, 1.0f);
        co_await engine::WaitForSeconds(1.0);
        engine::ui::DOFade(lightImage.Get(), 0.0f, 0.5f);
        engine::DOScale(lightImage->transform(), 1.0f, 0.5f);
        co_await engine::WaitForSeconds(1.0);
    }
}

void CharactersUltaUIPrefab::ShowUltaEffect() {
    if (isDeath) return;
    if (SoundController* sound = SoundController::Instance()) sound->PlaySingleSound(SoundController::SoundKey::OnUltaButtonReady);
    if (lightImage) lightImage->SetEnabled(true);
    if (readyText) engine::ui::DOFade(readyText.Get(), 1.0f, 0.3f);
    // Ends the idle or earlier tweens first, so the shake and the rise start from settled values.
    engine::DOComplete(transform());
    engine::DOShakeScale(transform(), 1.0f, glm::vec3(0.2f), 10, 90.0f, true);
    engine::DOLocalMove(transform(), fullPos, 1.0f);
}

void CharactersUltaUIPrefab::HideUltaEffect() {
    engine::DOComplete(transform());
    engine::DOLocalMove(transform(), startPos, 1.0f);
    if (lightImage) lightImage->SetEnabled(false);
    if (readyText) {
        engine::DOComplete(readyText.Get());
        engine::ui::DOFade(readyText.Get(), 0.0f, 0.2f);
    }
}

void CharactersUltaUIPrefab::OnClick() {
    if (isDeath || !controller || controller->isDeath || !IsCharged()) return;
    // a tap while an ultimate runs would be dropped by the battle; it keeps its charge instead
    if (UltimateRunning()) return;
    // Emptied before the event is raised, so a listener already sees the button uncharged and a
    // repeated tap is refused.
    curUltaCd = 0.0f;
    HideUltaEffect();
    if (clickButton) clickButton->interactable = false;
    OnClickEvent(controller.Get());
}

void CharactersUltaUIPrefab::Block() {
    if (blockImage) blockImage->SetActive(true);
}

void CharactersUltaUIPrefab::UnBlock() {
    // A dead unit's button keeps whatever block it has.
    if (blockImage && !isDeath) blockImage->SetActive(false);
}
