/*
 * Wraps the base class's show and hide in alpha fades: Show brings the content up before fading
 * in, while Hide calls the base hide only when its fade completes, or at once without a canvas
 * group.
 */
#include "foundation/BaseEndScreenUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Harlix::UI {

void BaseEndScreenUI::Awake() { canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>(); }

void BaseEndScreenUI::Init() {
    BaseUIBehaviour::Init();
    if (canvasGroup) canvasGroup->alpha = 0.0f;
}

void BaseEndScreenUI::Show() {
    BaseUIBehaviour::Show();
    // a hide still fading out must not put the content away after this show
    fade_.Kill();
    if (canvasGroup) fade_ = engine::ui::DOFade(canvasGroup.Get(), 1.0f, fadeTime);
}

void BaseEndScreenUI::Hide() {
    fade_.Kill();
    if (!canvasGroup) {
        BaseUIBehaviour::Hide();
        return;
    }
    // The tween's target is the canvas group, not this screen, so the callback checks that the
    // screen still lives.
    engine::Ref<BaseEndScreenUI> self(this);
    fade_ = engine::ui::DOFade(canvasGroup.Get(), 0.0f, fadeTime).OnComplete([self] {
        if (self) self->BaseUIBehaviour::Hide();
    });
}

}  // namespace Harlix::UI
