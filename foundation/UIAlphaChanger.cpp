/*
 * Awake starts one endless routine that, after a drawn pause, awaits FadeTo for the low and then
 * the high alpha.
 */
#include "foundation/UIAlphaChanger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "foundation/Extensions.h"

void UIAlphaChanger::Awake() {
    canvasGroup_ = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    StartRoutine(Fading());
}

engine::Routine UIAlphaChanger::Fading() {
    co_await engine::WaitForSeconds(Extensions::GetRandom(startPause));
    for (;;) {
        co_await engine::WaitWhile([this] { return !gameObject()->activeInHierarchy(); });
        co_await FadeTo(minMaxAlphaChange.x);
        co_await FadeTo(minMaxAlphaChange.y);
    }
}

engine::Routine UIAlphaChanger::FadeTo(float alpha) {
    const float duration = Extensions::GetRandom(alphaChangeTime);
    if (canvasGroup_) engine::ui::DOFade(canvasGroup_.Get(), alpha, duration);
    // The fade itself is not awaited, so its duration is part of this wait: 0.5 seconds plus a
    // pause of 0.2 gives 0.7.
    co_await engine::WaitForSeconds(duration + Extensions::GetRandom(pauseTime));
}
