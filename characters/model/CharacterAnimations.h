#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "characters/ItemType.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace model {

// The animator states of the characters, made from a few shared clips: a body holds
// "{weapon kind}{key}" for every weapon kind and key, a hand model "{key}Hands" for every key.
class CharacterAnimations {
public:
    // clips: the shared clips; keyClips: key -> clip name per use ("body", "bodyRanged", "hands", "handsRanged")
    CharacterAnimations(engine::AnimationClipSet clips, std::map<std::string, std::map<std::string, std::string>> keyClips);

    // every weapon kind's states; isRanged tells which kinds use the ranged attack
    std::shared_ptr<engine::AnimatorController> BodyController(const std::function<bool(ItemType)>& isRanged) const;
    std::shared_ptr<engine::AnimatorController> HandsController(bool ranged) const;

    static std::string BodyStateName(ItemType weaponKind, const std::string& key);
    static std::string HandsStateName(const std::string& key, const std::string& handKey = "Hands");

    // read from data/animation/clips.json and states.json; error is "" when both were read
    static CharacterAnimations Load(const std::string& clipsPath, const std::string& statesPath, std::string& error);
    // the game's, read once; body states for ranged kinds follow the model recipes
    static const CharacterAnimations& Default();
    const std::shared_ptr<engine::AnimatorController>& DefaultBodyController() const;

private:
    std::shared_ptr<const engine::AnimationClip> ClipFor(const std::string& key, const std::string& use, bool ranged) const;

    engine::AnimationClipSet clips_;
    std::map<std::string, std::map<std::string, std::string>> keyClips_;
    mutable std::shared_ptr<engine::AnimatorController> defaultBody_;
};

}  // namespace model
