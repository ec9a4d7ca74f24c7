/*
 * Builds tweens that each drive one property of an interface component, through a getter that
 * reads the current value and a setter that writes the next one. The lambdas hold the raw
 * component pointer, so the component must stay alive while they can run; setting it as the target
 * is what ties the tween to it.
 */
#include "characters/UiTweens.h"

#include "engine/tween/DOTo.h"

namespace UiTweens {

engine::Tween DOColor(engine::ui::Graphic* graphic, const engine::Color& endValue, float duration) {
    return engine::DOTo<engine::Color>([graphic] { return graphic->color; },
                                       [graphic](const engine::Color& c) { graphic->color = c; }, endValue, duration)
        .SetTarget(static_cast<const engine::Object*>(graphic));
}

engine::Tween DOFillAmount(engine::ui::Image* image, float endValue, float duration) {
    return engine::DOTo<float>([image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; },
                               endValue, duration)
        .SetTarget(static_cast<const engine::Object*>(image));
}

engine::Tween DOFade(engine::ui::CanvasGroup* group, float endAlpha, float duration) {
    return engine::DOTo<float>([group] { return group->alpha; }, [group](float v) { group->alpha = v; }, endAlpha,
                               duration)
        .SetTarget(static_cast<const engine::Object*>(group));
}

// Goes through the accessor pair, because the anchored position is not a plain field as colour,
// fill and alpha are.
engine::Tween DOAnchorPos(engine::ui::RectTransform* rect, const glm::vec2& endValue, float duration) {
    return engine::DOTo<glm::vec2>([rect] { return rect->anchoredPosition(); },
                                   [rect](const glm::vec2& p) { rect->SetAnchoredPosition(p); }, endValue, duration)
        .SetTarget(static_cast<const engine::Object*>(rect));
}

}  // namespace UiTweens
