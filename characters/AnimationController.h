#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/IPauseObject.h"
#include "characters/MergeCharacterData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Drives the animators of an assembled character: the body's animator plays "{weapon kind}{key}",
// every hand animator "{key}{handKey}". After Death no other key plays.
class AnimationController : public engine::Component, public IPauseObject {
public:
    std::string handKey = "Hands";
    std::vector<engine::Ref<engine::Animator>> animators;  // the hand animators
    engine::Ref<engine::Animator> mainAnimator;             // the body's
    std::shared_ptr<MergeCharacterData> data;
    bool isDeath = false;

    // Keeps the record and finds the animators: the first active one below the object is the body's.
    void Setup(std::shared_ptr<MergeCharacterData> data);
    // Cross-fades every animator to the key's state over `time` of the state's length.
    void SetAnimations(const std::string& key, float time);
    void SetAnimations(const std::string& key) { SetAnimations(key, 0.1f); }
    void SetAnimatorsActive(bool isEnable);
    // the battle's freeze: speed 0, and back to 1
    void PauseOn() override;
    void PauseOff() override;

private:
    void SetSpeed(float speed);
};
