/*
 * Builds each tween from a getter and a setter over one component, passes them with the end value
 * and duration to the engine's generic tween calls, and sets that component as the target. The
 * lambdas hold a bare pointer and never check it, so they rely on the tween ending with its
 * target.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/DOTo.h"
#include "engine/tween/TextTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

Tween DOFade(Graphic* graphic, float endAlpha, float duration) {
    return engine::DOTo([graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, endAlpha, duration)
        .SetTarget(graphic);
}

Tween DOColor(Graphic* graphic, const Color& endValue, float duration) {
    // Writes the whole colour, alpha included, so a DOFade running on the same graphic would fight
    // with it over alpha.
    return engine::DOTo([graphic] { return graphic->color; }, [graphic](const Color& c) { graphic->color = c; }, endValue, duration)
        .SetTarget(graphic);
}

Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
    return engine::DOTo([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha, duration).SetTarget(group);
}

Tween DOFillAmount(Image* image, float endValue, float duration) {
    return engine::DOTo([image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; }, endValue, duration)
        .SetTarget(image);
}

Tween DOAnchorPos(RectTransform* rect, glm::vec2 endValue, float duration) {
    // Sets both axes at each step, so it overwrites what a single-axis tween on the same rectangle
    // does.
    return engine::DOTo([rect] { return rect->anchoredPosition(); }, [rect](const glm::vec2& p) { rect->SetAnchoredPosition(p); },
                        endValue, duration)
        .SetTarget(rect);
}

Tween DOAnchorPosX(RectTransform* rect, float endValue, float duration) {
    // The setter reads y afresh at each step, which lets an X and a Y tween run together: if y has
    // meanwhile moved to 70, an x step of 55 writes (55, 70).
    return engine::DOTo([rect] { return rect->anchoredPosition().x; },
                        [rect](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); }, endValue, duration)
        .SetTarget(rect);
}

Tween DOAnchorPosY(RectTransform* rect, float endValue, float duration) {
    return engine::DOTo([rect] { return rect->anchoredPosition().y; },
                        [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, endValue, duration)
        .SetTarget(rect);
}

Tween DOSizeDelta(RectTransform* rect, glm::vec2 endValue, float duration) {
    return engine::DOTo([rect] { return rect->sizeDelta(); }, [rect](const glm::vec2& s) { rect->SetSizeDelta(s); }, endValue, duration)
        .SetTarget(rect);
}

Tween DOText(Text* text, std::string endValue, float duration, bool richTextEnabled) {
    // The engine:: prefix is needed: the bare name would find this namespace's own DOText first.
    return engine::DOText([text] { return text->text; }, [text](const std::string& s) { text->text = s; }, std::move(endValue), duration,
                          richTextEnabled)
        .SetTarget(text);
}

}  // namespace engine::ui
