/*
 * Drives the fills of the hit-point bar with tweens and throws up the pooled damage numbers. Setup
 * stores the maximum before it hands the current value to SetValue, and every later SetValue
 * measures its fill against that stored maximum. The loss in a pop-up comes from comparing the new
 * value with curHP. FaceCameraPlane copies the camera's rotation rather than aiming at its
 * position.
 */
#include "battle/HPController.h"

#include <algorithm>
#include <cmath>

#include "battle/DamageText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"

void FaceCameraPlane::Start() {
    LookToCamera::Start();
    if (auto* canvas = gameObject()->GetComponent<engine::ui::Canvas>()) canvas->worldCamera = _camera;
}

void FaceCameraPlane::Face(const engine::Camera& camera) { transform()->SetRotation(camera.transform()->rotation()); }

// A maximum of zero or less gives an empty bar instead of a division by zero. With a maximum of
// 120, a value of 30 gives 0.25 and 150 is held at 1.
float HPController::FillOf(float value, float max) {
    if (max <= 0.0f) return 0.0f;
    return std::clamp(value / max, 0.0f, 1.0f);
}

void HPController::Setup(float current, float max, bool isGreen) {
    if (redBar) redBar->gameObject()->SetActive(!isGreen);
    if (greenBar) greenBar->gameObject()->SetActive(isGreen);
    maxHP = max;
    // maxHP has to be stored by now, since SetValue works out the fill from it. No pop-up here:
    // the old curHP is not a blow.
    SetValue(current, false, false);
}

void HPController::SetValue(float value, bool isCrit, bool isEnableText) {
    // Must run before curHP is overwritten, as the loss is old minus new: going from 100 to 70
    // shows 30.
    if (isEnableText) SetupText(curHP - value, isCrit);
    curHP = value;
    const float fill = FillOf(value, maxHP);
    for (const auto& bar : {redBar, greenBar})
        if (bar) engine::ui::DOFillAmount(bar.Get(), fill, moveTime);
    if (damageBar) {
        damageBar->color = isCrit ? critDamageColor : damageColor;
        // With the default times the lagging fill sets off at 0.35 s, after the main fill has
        // landed at 0.25 s, and arrives at 0.6 s.
        engine::ui::DOFillAmount(damageBar.Get(), fill, moveTime).SetDelay(damageMoveTimeTimeout);
    }
}

void HPController::Show() {
    if (content) engine::ui::DOFade(content.Get(), 1.0f, showHideTime);
}

void HPController::Hide() {
    if (content) engine::ui::DOFade(content.Get(), 0.0f, showHideTime);
}

void HPController::SetupText(float damage, bool isCrit) {
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !damageTextSpawnPos) return;
    engine::Transform* spawn = damageTextSpawnPos.Get();
    auto* popUp = pools->ReuseObject<DamageText>(damageTextPrefab, spawn->position(), glm::quat(1, 0, 0, 0));
    if (!popUp || !popUp->text) return;
    engine::Transform* t = popUp->transform();
    t->SetParent(spawn, true);
    t->SetLocalRotation(glm::quat(1, 0, 0, 0));
    popUp->text->color = isCrit ? critDamageColor : damageColor;
    popUp->text->text = DamageText::Label(damage);
    t->SetLocalScale(glm::vec3(0.0f));
    const float scaleTime = isCrit ? critDamageTextScaleTime : damageTextScaleTime;
    if (isCrit) {
        engine::DOScale(t, 1.5f, scaleTime).SetEase(engine::Ease::OutBounce);
        engine::DOShakeRotation(t, 1.5f, glm::vec3(0, 0, 30.0f), 10, 90.0f, true);
    } else {
        engine::DOScale(t, 1.0f, scaleTime).SetEase(engine::Ease::OutElastic);
        engine::DOShakeRotation(t, 1.0f, glm::vec3(0, 0, 10.0f), 10, 90.0f, true);
    }
    const float drift = engine::Random::Range(-textHorizontalMoveValue, textHorizontalMoveValue);
    // Drift and rise are in the spawn point's local units, so the landing spot follows its scale
    // and rotation.
    const glm::vec3 landing = spawn->TransformPoint({drift, textUpMoveValue, 0.0f});
    const float jumpPower = spawn->TransformDirection({0.0f, 1.0f, 0.0f}).y;  // one local unit, in the world
    // The callbacks hold a Ref and test it each time, because the pop-up may be gone before its
    // tweens end. A normal one flies 0.8 s and shrinks for 0.3 s by default.
    engine::Ref<DamageText> self(popUp);
    engine::DOJump(t, landing, jumpPower, 1, textLifeTime).OnComplete([self, scaleTime] {
        if (!self) return;
        engine::DOScale(self->transform(), 0.0f, scaleTime).OnComplete([self] {
            if (self) self->Destroy();
        });
    });
}
