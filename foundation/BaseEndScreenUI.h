#pragma once
#include "engine/tween/Tween.h"
#include "foundation/BaseUIBehaviour.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Harlix::UI {

// A screen that fades in and out as a whole: the base of the win and lose screens.
class BaseEndScreenUI : public BaseUIBehaviour {
public:
    float fadeTime = 0.5f;
    // the canvas group on the screen's own object
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    // Hidden when hideOnInit is set; transparent in any case until shown.
    void Init() override;
    void Show() override;
    // Fades out, then puts the content away, unless a Show came in between.
    void Hide() override;

protected:
    void Awake() override;

private:
    // the fade running now; a new fade replaces it
    engine::Tween fade_;
};

}  // namespace Harlix::UI
