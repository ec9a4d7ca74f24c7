/*
 * Drives the alpha of the black image and the loading text. Each public call first stops the
 * running fades; Hide then starts new ones, and the others set the alpha outright.
 */
#include "foundation/FaderBlackScreenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"

void FaderBlackScreenAnimation::StopFades() {
    engine::DOKill(fadeImage.Get());
    engine::DOKill(loadingText.Get());
}

void FaderBlackScreenAnimation::SetAlpha(float alpha) {
    if (fadeImage) fadeImage->color.a = alpha;
    if (loadingText) loadingText->alpha = alpha;
}

void FaderBlackScreenAnimation::Show(std::function<void()> callback) {
    // a level change asked for while the curtain opens must not be uncovered by that opening
    StopFades();
    SetAlpha(1.0f);
    if (callback) callback();
}

void FaderBlackScreenAnimation::Hide(std::function<void()> callback) {
    StopFades();
    if (loadingText) engine::ui::DOFade(loadingText.Get(), 0.0f, fadeTime);
    engine::Tween fade = fadeImage ? engine::ui::DOFade(fadeImage.Get(), 0.0f, fadeTime) : engine::Tween{};
    // Without an image there is no fade to wait for, so the callback comes now; otherwise a caller
    // relying on it would never go on.
    if (!fade.IsActive()) {
        if (callback) callback();
        return;
    }
    fade.OnComplete(std::move(callback));
}

void FaderBlackScreenAnimation::ShowImmediately() {
    // Show leaves the object's active state alone; this call also switches it on.
    gameObject()->SetActive(true);
    StopFades();
    SetAlpha(1.0f);
}

void FaderBlackScreenAnimation::HideImmediately() {
    StopFades();
    SetAlpha(0.0f);
}

