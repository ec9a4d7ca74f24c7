/*
 * Passes animation keys, speed and enabling on to one body animator and any number of hand
 * animators. Setup has to run first, since SetAnimations does nothing until a main animator is
 * found.
 */
#include "characters/AnimationController.h"

#include "characters/Animations.h"
#include "characters/model/CharacterAnimations.h"
#include "engine/core/GameObject.h"

void AnimationController::Setup(std::shared_ptr<MergeCharacterData> record) {
    data = std::move(record);
    // Emptied first, so a repeated Setup does not keep animators from an earlier one.
    animators.clear();
    mainAnimator.reset();
    for (engine::Animator* animator : gameObject()->GetComponentsInChildren<engine::Animator>()) {
        if (!animator->enabled()) continue;
        if (!mainAnimator)
            mainAnimator = animator;
        else
            animators.emplace_back(animator);
    }
}

void AnimationController::SetAnimations(const std::string& key, float time) {
    if (!mainAnimator) return;
    // Death latches the flag and still plays, even when asked for again; any other key is dropped
    // from then on.
    if (key == Animations::Death)
        isDeath = true;
    else if (isDeath)
        return;
    // Without a record or a weapon the body falls back to the states for ItemType::None.
    const ItemType weaponKind = data && data->weaponType ? data->weaponType->type : ItemType::None;
    mainAnimator->CrossFade(model::CharacterAnimations::BodyStateName(weaponKind, key), time, 0);
    for (const auto& hand : animators)
        if (hand) hand->CrossFade(model::CharacterAnimations::HandsStateName(key, handKey), time, 0);
}

void AnimationController::SetAnimatorsActive(bool isEnable) {
    for (const auto& hand : animators)
        if (hand) hand->SetEnabled(isEnable);
    if (mainAnimator) mainAnimator->SetEnabled(isEnable);
}

void AnimationController::SetSpeed(float speed) {
    for (const auto& hand : animators)
        if (hand) hand->SetSpeed(speed);
    if (mainAnimator) mainAnimator->SetSpeed(speed);
}

void AnimationController::PauseOn() { SetSpeed(0.0f); }

void AnimationController::PauseOff() { SetSpeed(1.0f); }
