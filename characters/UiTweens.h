#pragma once
#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Tweens of interface values used by the reveal panels. Each has its component as the target,
// so DOKill on the component finds it and it ends with the component's object.
namespace UiTweens {
engine::Tween DOColor(engine::ui::Graphic* graphic, const engine::Color& endValue, float duration);
engine::Tween DOFillAmount(engine::ui::Image* image, float endValue, float duration);
engine::Tween DOFade(engine::ui::CanvasGroup* group, float endAlpha, float duration);
engine::Tween DOAnchorPos(engine::ui::RectTransform* rect, const glm::vec2& endValue, float duration);
}  // namespace UiTweens
