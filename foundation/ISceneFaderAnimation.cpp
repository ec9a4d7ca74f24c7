/*
 * Sets or fades the alpha of canvas groups and images for the curtain animations, accepting null
 * so that an unassigned part is skipped.
 */
#include "foundation/ISceneFaderAnimation.h"

#include "engine/tween/DOTo.h"

namespace SceneFaderFades {

void SetAlpha(engine::ui::CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}

void SetAlpha(engine::ui::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

// The tween reads and writes alpha through the bare pointer. A null group gives an empty tween, so
// callers need no check of their own.
engine::Tween FadeAlpha(engine::ui::CanvasGroup* group, float alpha, float duration) {
    if (!group) return {};
    return engine::DOTo<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration)
        .SetTarget(static_cast<const engine::Object*>(group));
}

engine::Tween FadeAlpha(engine::ui::Image* image, float alpha, float duration) {
    if (!image) return {};
    // An image has no group alpha, so its colour's alpha is faded and the other channels stay
    // untouched.
    return engine::DOTo<float>([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, alpha,
                               duration)
        .SetTarget(static_cast<const engine::Object*>(image));
}

}  // namespace SceneFaderFades
