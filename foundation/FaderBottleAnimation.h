#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ISceneFaderAnimation.h"

// The bottle curtain: bottles pop up and grow until they cover the screen, then the logo, the
// row of jars and the loading label fade in; opening runs the other way.
class FaderBottleAnimation : public engine::Component, public ISceneFaderAnimation {
public:
    // range of each bottle's animation time (s); its maximum also times the fades and waits
    glm::vec2 minMaxMoveTime{0.4f, 1.0f};
    std::vector<engine::Ref<engine::ui::CanvasGroup>> bottle;
    engine::Ref<engine::ui::Image> logo;
    engine::Ref<engine::ui::CanvasGroup> loadingText;
    engine::Ref<engine::ui::CanvasGroup> banochki;  // the row of jars

    // a new Show or Hide stops the running one, its callback and its tweens
    void Show(std::function<void()> callback = nullptr) override;
    void Hide(std::function<void()> callback = nullptr) override;
    void ShowImmediately() override;
    void HideImmediately() override;

private:
    // stops the routine and the tweens of the running animation
    void Stop();
    engine::Routine ShowRoutine(std::function<void()> callback);
    engine::Routine HideRoutine(std::function<void()> callback);
    // logo, jars and label at once
    void SetDecorAlpha(float alpha);
    void FadeDecor(float alpha, float duration);
    float MaxMoveTime() const;
};
