/*
 * Turns the pressed flag and the interactable state into a tint or a scale on the target graphic.
 * The pointer handlers and OnDisable only change the flag and call ApplyTransition, which
 * LateUpdate also repeats, so changes to the public settings show without a setter.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableOf(*gameObject()); }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTransition();
}

// Not guarded by IsInteractable, so a press also ends on a control switched off while held.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();  // the graphic may come after the control
    const bool usable = IsInteractable();
    if (Graphic* g = targetGraphic.Get()) {
        // Disabled wins over pressed.
        const Color& c = !usable ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
        g->tint = transition == Transition::ColorTint ? c : Color::white;
    }
    Transform* t = targetGraphic ? targetGraphic->transform() : transform();
    const bool squash = transition == Transition::Scale && pressed_ && usable;
    if (squash && !squashed_) {
        // Saved only on entering the squash; saving while squashed would shrink the graphic
        // further each time.
        scaleBeforePress_ = t->localScale();
        squashedScale_ = scaleBeforePress_ * pressedScale;
        t->SetLocalScale(squashedScale_);
        squashed_ = true;
    } else if (!squash && squashed_) {
        // a tween that moved the scale meanwhile keeps its value
        if (t->localScale() == squashedScale_) t->SetLocalScale(scaleBeforePress_);
        squashed_ = false;
    }
}

}  // namespace engine::ui
