#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/LookToCamera.h"
#include "foundation/PoolManager.h"

// The unit's hit-point bar in the world above its head: a green (player) or red (enemy) fill, a
// lagging fill that shows the damage just taken, and the pop-ups of the blows.
class HPController : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> content;
    float showHideTime = 0.3f;
    engine::Ref<engine::ui::Image> redBar;
    engine::Ref<engine::ui::Image> greenBar;
    engine::Ref<engine::ui::Image> damageBar;
    engine::Color damageColor{1.0f, 0.92f, 0.55f, 1.0f};
    engine::Color critDamageColor{1.0f, 0.35f, 0.2f, 1.0f};
    float moveTime = 0.25f;
    float damageMoveTimeTimeout = 0.35f;
    PoolTemplate damageTextPrefab;
    engine::Ref<engine::Transform> damageTextSpawnPos;
    float damageTextScaleTime = 0.3f;
    float critDamageTextScaleTime = 0.4f;
    float textUpMoveValue = 90.0f;
    float textHorizontalMoveValue = 60.0f;
    float textLifeTime = 0.8f;
    float maxHP = 0.0f;
    float curHP = 0.0f;

    void Setup(float curHP, float maxHP, bool isGreen);
    // Shows the value: both fills move, the lagging one follows; with isEnableText a pop-up of the loss.
    void SetValue(float value, bool isCrit, bool isEnableText);
    void Show();
    void Hide();

    // the share of the bar a value fills, within [0, 1]
    static float FillOf(float value, float maxHP);

private:
    void SetupText(float damage, bool isCrit);
};

// Keeps the bar parallel to the camera's picture, so it reads flat from anywhere, and gives the
// bar's canvas that camera to be seen through.
class FaceCameraPlane : public LookToCamera {
protected:
    void Start() override;
    void Face(const engine::Camera& camera) override;
};
