/*
 * Runs a button's show and hide as scale tweens on its transform, and changes the tap switch and
 * the object's active state around them.
 */
#include "foundation/ButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

namespace ButtonAnimation {

void Show(engine::ui::Button* button) {
    if (!button) return;
    engine::Transform* t = button->transform();
    // Without this, a hide still running would switch the button off after it was shown again.
    engine::DOKill(t);
    button->gameObject()->SetActive(true);
    t->SetLocalScale(glm::vec3(0.0f));
    // The callback runs later, so it holds a Ref and tests it in case the button is gone by then.
    engine::Ref<engine::ui::Button> self(button);
    engine::DOScale(t, 1.0f, kTime).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (self) self->interactable = true;
    });
}

void Hide(engine::ui::Button* button) {
    if (!button) return;
    engine::Transform* t = button->transform();
    engine::DOKill(t);
    button->interactable = false;
    engine::Ref<engine::ui::Button> self(button);
    engine::DOScale(t, 0.0f, kTime).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

}  // namespace ButtonAnimation
