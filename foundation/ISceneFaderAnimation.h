#pragma once
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// A full-screen curtain: Show closes it (covers the screen), Hide opens it. The callback comes
// once the animation has finished.
class ISceneFaderAnimation {
public:
    virtual ~ISceneFaderAnimation() = default;
    virtual void Show(std::function<void()> callback = nullptr) = 0;
    virtual void Hide(std::function<void()> callback = nullptr) = 0;
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;
};

// The fades the curtains are made of; each tween has its group or image as target.
namespace SceneFaderFades {

void SetAlpha(engine::ui::CanvasGroup* group, float alpha);
void SetAlpha(engine::ui::Image* image, float alpha);
engine::Tween FadeAlpha(engine::ui::CanvasGroup* group, float alpha, float duration);
engine::Tween FadeAlpha(engine::ui::Image* image, float alpha, float duration);

}  // namespace SceneFaderFades
