/*
 * Animates a tutorial finger with tweens for movement and routines for timing. PressAt, Sweep and
 * Visit each stop the previous action, store their targets and start a new one; the loops then
 * read the shared target list at every step. PointOf turns a target into the position the finger
 * moves to, so all three aim the same way.
 */
#include "tutorial/TutorialFinger.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr double kNormalSeconds = 0.7;
constexpr double kPressSeconds = 0.5;
constexpr double kVisitPressSeconds = 0.7;
}  // namespace

void TutorialFinger::ShowObject(engine::Transform* object) {
    if (!object) return;
    object->gameObject()->SetActive(true);
    // Kills the running scale tween first, or a hide still in progress would pull the scale the
    // other way.
    engine::DOKill(object);
    engine::DOScale(object, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
}

void TutorialFinger::HideObject(engine::Transform* object) {
    if (!object) return;
    object->gameObject()->SetActive(false);
    engine::DOKill(object);
    engine::DOScale(object, 0.0f, 0.3f).SetEase(engine::Ease::InBack);
}

void TutorialFinger::ShowNormal() {
    if (normal) normal.Get()->gameObject()->SetActive(true);
    if (press) press.Get()->gameObject()->SetActive(false);
}

void TutorialFinger::ShowPressing() {
    if (normal) normal.Get()->gameObject()->SetActive(false);
    if (press) press.Get()->gameObject()->SetActive(true);
}

glm::vec3 TutorialFinger::PointOf(const engine::Transform& target, glm::vec3 offset) const {
    if (const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&target)) {
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are opposite, so their mean is the centre whatever the pivot: (100, 200)
        // and (300, 260) give (200, 230), then the offset is added.
        return (corners[0] + corners[2]) * 0.5f + offset;
    }
    if (!isUI) return target.position() + offset;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return target.position();
    glm::vec3 screen = camera->WorldToScreenPoint(target.position() + offset);
    // The projected z is a depth, not a place on the screen, so it is dropped.
    screen.z = 0.0f;
    return screen;
}

engine::Tween TutorialFinger::MoveTo(const engine::Transform& target, glm::vec3 offset, float moveTime) {
    return engine::DOMove(transform(), PointOf(target, offset), moveTime);
}

void TutorialFinger::PressAt(engine::Ref<engine::Transform> target, glm::vec3 offset, float moveTime) {
    // Stop clears the target list, so it must come before the new target is stored.
    Stop();
    targets_ = {target};
    ShowNormal();
    if (!target) return;
    engine::Ref<TutorialFinger> self(this);
    // Pressing starts only when the flight ends. The finger may be destroyed meanwhile, so the
    // callback goes through a reference.
    MoveTo(*target.Get(), offset, moveTime).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (TutorialFinger* finger = self.Get()) finger->StartRoutine(finger->PressLoop());
    });
}

void TutorialFinger::Sweep(std::vector<engine::Ref<engine::Transform>> targets, glm::vec3 offset, float moveTime) {
    Stop();
    // The list is taken by value, so even a caller passing Targets() keeps its entries through the
    // clear in Stop.
    targets_ = std::move(targets);
    ShowNormal();
    StartRoutine(SweepLoop(offset, moveTime));
}

void TutorialFinger::Visit(std::vector<engine::Ref<engine::Transform>> targets, glm::vec3 offset, float moveTime) {
    Stop();
    targets_ = std::move(targets);
    StartRoutine(VisitLoop(offset, moveTime));
}

void TutorialFinger::Stop() {
    StopAllRoutines();
    engine::DOComplete(transform());
    targets_.clear();
}

engine::Routine TutorialFinger::PressLoop() {
    for (;;) {
        ShowNormal();
        co_await engine::WaitForSeconds(kNormalSeconds);
        ShowPressing();
        co_await engine::WaitForSeconds(kPressSeconds);
    }
}

engine::Routine TutorialFinger::SweepLoop(glm::vec3 offset, float moveTime) {
    for (;;) {
        // pressed down on the first target, dragged through the others, lifted at the last
        if (!targets_.empty() && targets_.front()) transform()->SetPosition(PointOf(*targets_.front().Get(), offset));
        ShowPressing();
        // Starts at 1 because the finger is already placed on the first target. Three targets at a
        // move time of 0.5 s make two drags and a 0.5 s pause, 1.5 s a round.
        for (std::size_t i = 1; i < targets_.size(); ++i) {
            // a target gone with its scene ends the sweep here; the next one starts over
            const engine::Transform* target = targets_[i].Get();
            if (!target) break;
            MoveTo(*target, offset, moveTime);
            // The wait equals the tween's length, so one leg ends before the next begins.
            co_await engine::WaitForSeconds(moveTime);
        }
        ShowNormal();
        co_await engine::WaitForSeconds(kPressSeconds);
    }
}

engine::Routine TutorialFinger::VisitLoop(glm::vec3 offset, float moveTime) {
    for (;;) {
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            const engine::Transform* target = targets_[i].Get();
            if (!target) break;
            MoveTo(*target, offset, moveTime);
            co_await engine::WaitForSeconds(moveTime);
            ShowPressing();
            co_await engine::WaitForSeconds(kVisitPressSeconds);
            ShowNormal();
        }
        // With an empty list or a lost first target nothing above waits; without this frame the
        // loop would spin forever.
        co_await engine::NextFrame();
    }
}
