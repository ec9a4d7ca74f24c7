/*
 * Animates a milestone square as a growing line reaches it. CheckForFill is given the line's
 * current top and its final top, and starts Fill once per growth; Fill then either stops part way
 * or goes on to Animate, which opens the square and shows the panel. Init sets the opened look
 * directly for milestones reached earlier. ResetFillStarted has to be called before another growth
 * can fill the square.
 */
#include "arena/MiddleSquare.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace {

constexpr float kOpenAngle = 45.0f;

}  // namespace

float MiddleSquare::Height() const { return transform()->localPosition().y; }

// Zero without an image, in which case CheckForFill waits until the line has passed the centre.
float MiddleSquare::ImageHeight() const {
    const auto* rect = animateImage ? animateImage->rectTransform() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

void MiddleSquare::ShowOpened() {
    if (animateImage) animateImage->transform()->SetLocalEulerAngles({0.0f, 0.0f, kOpenAngle});
    if (emtySquareImage) emtySquareImage->gameObject()->SetActive(false);
}

void MiddleSquare::Init(int rating, bool open, bool claimed) {
    if (ratingText) ratingText->text = std::to_string(rating);
    if (open) {
        Animate();
        // Animate does nothing while the block is inactive in the hierarchy, so the opened look
        // and the panel are also set directly.
        ShowOpened();
        ShowInfo();
    }
    if (claimed) {
        ShowOpened();
        if (animateImage) animateImage->fillAmount = 1.0f;
    }
}

void MiddleSquare::Animate() {
    if (!gameObject()->activeInHierarchy() || !animateImage) return;
    engine::DOShakeRotation(transform(), 0.5f, {0.0f, 0.0f, 12.0f}, 15, 90.0f, true);
    engine::ui::DOFillAmount(animateImage.Get(), 1.0f, 0.4f).SetEase(engine::Ease::InOutSine);
    engine::Ref<MiddleSquare> self(this);
    // The 0.4 second delay equals the length of the fill, so the turn begins when the square is
    // full.
    engine::DOLocalRotate(animateImage->transform(), {0.0f, 0.0f, kOpenAngle}, 1.0f)
        .SetDelay(0.4f)
        .SetEase(engine::Ease::OutBounce)
        .OnPlay([self] {
            if (!self) return;
            if (self->emtySquareImage) self->emtySquareImage->gameObject()->SetActive(false);
            self->ShowInfo();
        });
}

void MiddleSquare::ShowInfo() {
    if (!infoParrent) return;
    infoParrent->gameObject()->SetActive(true);
    engine::DOKill(infoParrent.Get());
    engine::ui::DOFade(infoParrent.Get(), 1.0f, 1.0f);
    // Ends the pulses of an earlier call, otherwise two loops would scale the same arrow.
    StopAllRoutines();
    for (const engine::Ref<engine::Transform>& arrow : arrows) {
        if (arrow && arrow->gameObject()->activeInHierarchy()) StartRoutine(PulseArrow(arrow));
    }
}

// One cycle lasts 4 seconds: 2 growing to 1.1 of the size, then 2 shrinking back, the second tween
// being delayed by the first one's length. The loop ends at the first check that finds the arrow
// gone or inactive, as after HideInfo.
engine::Routine MiddleSquare::PulseArrow(engine::Ref<engine::Transform> arrow) {
    const glm::vec3 scale = arrow->localScale();
    while (arrow && arrow->gameObject()->activeInHierarchy()) {
        engine::DOScale(arrow.Get(), scale * 1.1f, 2.0f).SetEase(engine::Ease::Linear);
        engine::DOScale(arrow.Get(), scale, 2.0f).SetDelay(2.0f).SetEase(engine::Ease::Linear);
        co_await engine::WaitForSeconds(4.0);
    }
}

void MiddleSquare::HideInfo() {
    if (!infoParrent) return;
    // The running fade is stopped first so that two fades do not pull the alpha in opposite
    // directions.
    engine::DOKill(infoParrent.Get());
    engine::Ref<engine::ui::CanvasGroup> panel = infoParrent;
    engine::ui::DOFade(infoParrent.Get(), 0.0f, 1.0f).OnComplete([panel] {
        if (panel) panel->gameObject()->SetActive(false);
    });
}

void MiddleSquare::CheckForFill(float lineTop, float targetTop) {
    if (isFillStarted) return;
    // For a centre at 500 and a square 100 high, the fill starts once the line's top is above 450.
    if (Height() - lineTop < ImageHeight() / 2.0f) Fill(targetTop);
}

void MiddleSquare::Fill(float targetTop) {
    // Set before anything else, so CheckForFill cannot start a second fill while the line keeps
    // growing.
    isFillStarted = true;
    if (Height() <= targetTop) {
        Animate();
        return;
    }
    if (!animateImage) return;
    const float half = ImageHeight() / 2.0f;
    // the fill stops where the line will end
    const float amount = (targetTop - (Height() - half)) / ImageHeight();
    // With the centre at 500, a height of 100 and a line ending at 480, the amount is (480 - 450)
    // / 100 = 0.3.
    engine::ui::DOFillAmount(animateImage.Get(), amount, 0.7f).SetEase(engine::Ease::OutSine);
}
