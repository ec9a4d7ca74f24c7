/*
 * Covers the screen with growing bottles and uncovers it by shrinking them, while a logo, banochki
 * and a loading text fade in and out. Show and Hide stop whatever is running and start a
 * coroutine; the immediate calls stop it too, but set the end state directly. Both coroutines take
 * their waits from the longest move time, so that every bottle's random time fits in.
 */
#include "foundation/FaderBottleAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UITweens.h"
#include "foundation/Extensions.h"

namespace {
constexpr float kCoverScale = 10.0f;
}  // namespace

float FaderBottleAnimation::MaxMoveTime() const { return std::max(minMaxMoveTime.x, minMaxMoveTime.y); }

void FaderBottleAnimation::Stop() {
    // A routine stopped during a wait never reaches its callback, so a show cut short by a hide
    // doesn't report back.
    StopAllRoutines();
    // the tweens of an animation cut short would otherwise undo the new one when they end
    for (const auto& b : bottle) {
        engine::DOKill(b.Get());
        if (b) engine::DOKill(b->transform());
    }
    engine::DOKill(logo.Get());
    engine::DOKill(banochki.Get());
    engine::DOKill(loadingText.Get());
}

void FaderBottleAnimation::Show(std::function<void()> callback) {
    Stop();
    StartRoutine(ShowRoutine(std::move(callback)));
}

void FaderBottleAnimation::Hide(std::function<void()> callback) {
    Stop();
    StartRoutine(HideRoutine(std::move(callback)));
}

void FaderBottleAnimation::ShowImmediately() {
    gameObject()->SetActive(true);
    Stop();
    SetDecorAlpha(1.0f);
    for (const auto& b : bottle) {
        if (!b) continue;
        b->transform()->SetLocalScale(glm::vec3(kCoverScale));
        b->alpha = 1.0f;
    }
}

void FaderBottleAnimation::HideImmediately() {
    Stop();
    SetDecorAlpha(0.0f);
    for (const auto& b : bottle) {
        if (!b) continue;
        b->transform()->SetLocalScale(glm::vec3(0.0f));
        b->alpha = 0.0f;
    }
}

void FaderBottleAnimation::SetDecorAlpha(float alpha) {
    if (logo) logo->color.a = alpha;
    if (banochki) banochki->alpha = alpha;
    if (loadingText) loadingText->alpha = alpha;
}

void FaderBottleAnimation::FadeDecor(float alpha, float duration) {
    if (logo) engine::ui::DOFade(logo.Get(), alpha, duration);
    if (banochki) engine::ui::DOFade(banochki.Get(), alpha, duration);
    if (loadingText) engine::ui::DOFade(loadingText.Get(), alpha, duration);
}

// Sets no starting state: the bottles grow from whatever scale and alpha the last call left.
engine::Routine FaderBottleAnimation::ShowRoutine(std::function<void()> callback) {
    const float m = MaxMoveTime();
    for (const auto& b : bottle) {
        if (!b) continue;
        const float r = Extensions::GetRandom(minMaxMoveTime);
        engine::Transform* bottleTransform = b->transform();
        // pops in, then grows to cover the screen
        engine::ui::DOFade(b.Get(), 1.0f, r / 10.0f).OnComplete([bottleTransform, r] {
            // Fade and growth together take r: for r = 1 s, 0.1 s and then 0.9 s.
            engine::DOScale(bottleTransform, kCoverScale, 0.9f * r).SetEase(engine::Ease::InQuart);
        });
    }
    // With m = 1 s the decor starts at 0.5 s and is full at 1.5 s, when the callback comes; the
    // slowest bottle is done by 1 s.
    co_await engine::WaitForSeconds(0.5f * m);
    FadeDecor(1.0f, m);
    co_await engine::WaitForSeconds(m);
    if (callback) callback();
}

engine::Routine FaderBottleAnimation::HideRoutine(std::function<void()> callback) {
    const float m = MaxMoveTime();
    FadeDecor(0.0f, m);
    co_await engine::WaitForSeconds(0.5f * m);
    for (const auto& b : bottle)
        if (b) engine::DOScale(b->transform(), 0.0f, Extensions::GetRandom(minMaxMoveTime)).SetEase(engine::Ease::InQuart);
    // No bottle takes longer than m to shrink, so the screen is uncovered when the callback runs,
    // 1.5 m after the start.
    co_await engine::WaitForSeconds(m);
    if (callback) callback();
}
