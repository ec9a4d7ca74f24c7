#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ISceneFaderAnimation.h"

// The black-screen curtain: closes at once, opens with a fade.
class FaderBlackScreenAnimation : public engine::Component, public ISceneFaderAnimation {
public:
    float fadeTime = 0.5f;
    engine::Ref<engine::ui::Image> fadeImage;
    engine::Ref<engine::ui::CanvasGroup> loadingText;

    // Opaque at once (an opening fade still running stops), then the callback at once.
    void Show(std::function<void()> callback = nullptr) override;
    // Fades out over fadeTime; the callback comes when the image has faded.
    void Hide(std::function<void()> callback = nullptr) override;
    void ShowImmediately() override;
    void HideImmediately() override;

private:
    void StopFades();
    void SetAlpha(float alpha);
};
