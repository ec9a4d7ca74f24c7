/*
 * Shows a short message on its own canvas, then lifts and fades it and destroys the object. Show
 * creates the prefab and passes the text to ShowMessage, which starts the HideAfter routine. The
 * wait and the fade use real time, so they go on while the game's time scale is zero.
 */
#include "edition/HongbaoFloatTips.h"

#include <algorithm>

#include "edition/HongbaoPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace HongbaoStarter {

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kRise = 100.0f;
constexpr float kRiseSpeed = 200.0f;
}  // namespace

// Gives nullptr when the object or its component is missing. The tip destroys itself, so the
// pointer must not be kept past the fade.
HongbaoFloatTips* HongbaoFloatTips::Show(const std::string& msg, float delayHideSeconds) {
    engine::GameObject* object = engine::Instantiate(FindHongbaoPrefab("HongbaoStarterFloatTipCanvas"));
    HongbaoFloatTips* tips = object ? object->GetComponent<HongbaoFloatTips>() : nullptr;
    if (tips) tips->ShowMessage(msg, delayHideSeconds);
    return tips;
}

void HongbaoFloatTips::Awake() {
    // Read once before either order changes, so the mask lands just above the current top and the
    // message just above the mask.
    const int top = TopSortingOrder();
    if (mask) mask->sortingOrder = top + 1;
    if (canvas) canvas->sortingOrder = top + 2;
}

void HongbaoFloatTips::ShowMessage(const std::string& msg, float delayHideSeconds) {
    SetAlpha(1.0f);
    if (txtMsg) txtMsg->text = msg;
    StartRoutine(HideAfter(delayHideSeconds));
}

engine::Routine HongbaoFloatTips::HideAfter(float delayHideSeconds) {
    co_await engine::WaitForSecondsRealtime(delayHideSeconds);
    auto* label = txtMsg ? dynamic_cast<engine::ui::RectTransform*>(txtMsg->transform()) : nullptr;
    const glm::vec2 start = label ? label->anchoredPosition() : glm::vec2(0.0f);
    const glm::vec2 end = start + glm::vec2(0.0f, kRise);
    float t = 0.0f;
    while (t < kFadeSeconds) {
        const float dt = engine::Time::unscaledDeltaTime();
        // The clamp makes the last alpha exactly 0.
        t = std::clamp(t + dt, 0.0f, kFadeSeconds);
        if (label) {
            const glm::vec2 now = label->anchoredPosition();
            const float step = kRiseSpeed * dt;
            const float left = glm::length(end - now);
            // At 200 units per second the 100-unit rise takes 0.5 seconds, the same as the fade.
            label->SetAnchoredPosition(left <= step ? end : now + (end - now) / left * step);
        }
        SetAlpha(1.0f - t / kFadeSeconds);
        co_await engine::NextFrame();
    }
    engine::Destroy(gameObject());
}

void HongbaoFloatTips::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
    if (canvasGroupMask) canvasGroupMask->alpha = alpha;
}

}  // namespace HongbaoStarter
