#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;

// Tween shortcuts for the interface. Each tween's target is the component it changes, so a
// kill by that target stops it, and it ends with the component.

// colour and alpha of an image, raw image or label
Tween DOFade(Graphic* graphic, float endAlpha, float duration);
Tween DOColor(Graphic* graphic, const Color& endValue, float duration);
Tween DOFade(CanvasGroup* group, float endAlpha, float duration);
Tween DOFillAmount(Image* image, float endValue, float duration);

// placement
Tween DOAnchorPos(RectTransform* rect, glm::vec2 endValue, float duration);
Tween DOAnchorPosX(RectTransform* rect, float endValue, float duration);
Tween DOAnchorPosY(RectTransform* rect, float endValue, float duration);
Tween DOSizeDelta(RectTransform* rect, glm::vec2 endValue, float duration);

// Types the text in over what the label held, letter by letter (tags appear whole).
Tween DOText(Text* text, std::string endValue, float duration, bool richTextEnabled = true);

}  // namespace engine::ui
