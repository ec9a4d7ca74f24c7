/*
 * Turns a small set of shared clips into animator controllers. A table per use maps a key to a
 * clip name, and the controller builders walk Animations::All, adding a state for each key that
 * resolves to a clip. Load fills the clips and the tables from two files and checks the names
 * against each other; Default keeps one loaded set for the whole run.
 */
#include "characters/model/CharacterAnimations.h"

#include "characters/Animations.h"
#include "characters/model/ModelRecipe.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace model {

CharacterAnimations::CharacterAnimations(engine::AnimationClipSet clips,
                                         std::map<std::string, std::map<std::string, std::string>> keyClips)
    : clips_(std::move(clips)), keyClips_(std::move(keyClips)) {}

std::string CharacterAnimations::BodyStateName(ItemType weaponKind, const std::string& key) {
    return ItemTypeName(weaponKind) + key;
}

std::string CharacterAnimations::HandsStateName(const std::string& key, const std::string& handKey) {
    return key + handKey;
}

// A ranged caller tries the "Ranged" table first, so "body" looks in "bodyRanged" and then in
// "body". The ranged table therefore needs only the keys that differ. Null means no table
// consulted gave a clip.
std::shared_ptr<const engine::AnimationClip> CharacterAnimations::ClipFor(const std::string& key, const std::string& use,
                                                                          bool ranged) const {
    const auto lookup = [&](const std::string& table) -> std::shared_ptr<const engine::AnimationClip> {
        const auto t = keyClips_.find(table);
        if (t == keyClips_.end()) return nullptr;
        const auto c = t->second.find(key);
        return c == t->second.end() ? nullptr : clips_.Find(c->second);
    };
    if (ranged)
        if (auto clip = lookup(use + "Ranged")) return clip;
    return lookup(use);
}

std::shared_ptr<engine::AnimatorController> CharacterAnimations::BodyController(
    const std::function<bool(ItemType)>& isRanged) const {
    auto controller = std::make_shared<engine::AnimatorController>();
    // the first state is where a fresh animator starts: idle with the first kind
    for (int kind = 1; kind <= ItemTypeCount; ++kind) {
        // The cast relies on the weapon kinds being numbered without gaps from 1 to ItemTypeCount.
        const auto weapon = static_cast<ItemType>(kind);
        const bool ranged = isRanged(weapon);
        for (const char* key : Animations::All)
            if (auto clip = ClipFor(key, "body", ranged)) controller->AddState(BodyStateName(weapon, key), clip);
    }
    return controller;
}

std::shared_ptr<engine::AnimatorController> CharacterAnimations::HandsController(bool ranged) const {
    auto controller = std::make_shared<engine::AnimatorController>();
    // A key without a clip gets no state at all, so a controller may hold fewer states than there
    // are keys.
    for (const char* key : Animations::All)
        if (auto clip = ClipFor(key, "hands", ranged)) controller->AddState(HandsStateName(key), clip);
    return controller;
}

CharacterAnimations CharacterAnimations::Load(const std::string& clipsPath, const std::string& statesPath,
                                              std::string& error) {
    engine::AnimationClipSet clips = engine::AnimationClipSet::Load(clipsPath);
    std::map<std::string, std::map<std::string, std::string>> keyClips;
    error = clips.error;
    // the states name clips, so without the clips their check would only blame the states
    if (!error.empty()) return CharacterAnimations(std::move(clips), std::move(keyClips));
    std::string readError;
    const std::string text = engine::ReadTextFile(statesPath, readError);
    engine::JsonValue root;
    if (!readError.empty()) {
        error = readError;
    } else if (std::string parseError = engine::ParseJson(text, root); !parseError.empty()) {
        error = statesPath + ": " + parseError;
    } else {
        for (const char* use : {"body", "bodyRanged", "hands", "handsRanged"}) {
            // A missing table is not an error; its keys just resolve to nothing, or to the plain
            // table when the use is ranged.
            if (!root.contains(use) || !root[use].is_object()) continue;
            for (const auto& [key, clip] : root[use].items()) {
                if (!clip.is_string() || !clips.Find(clip.get<std::string>())) {
                    // A bad entry is left out and the rest still load. Each report overwrites the
                    // one before, so the caller sees the last bad entry.
                    error = statesPath + ": " + use + "." + key + " names no clip";
                    continue;
                }
                keyClips[use][key] = clip.get<std::string>();
            }
        }
    }
    return CharacterAnimations(std::move(clips), std::move(keyClips));
}

// An error is logged, not raised: whatever did load is kept, and the keys that failed end up
// without states.
const CharacterAnimations& CharacterAnimations::Default() {
    static const CharacterAnimations animations = [] {
        std::string error;
        CharacterAnimations loaded =
            Load(DataPath("animation/clips.json"), DataPath("animation/states.json"), error);
        if (!error.empty()) engine::Log::Error("character animations: " + error);
        return loaded;
    }();
    return animations;
}

// Built on the first call and then handed to every caller, so bodies share one controller. A kind
// counts as ranged when its recipe has a muzzle; a kind without a recipe counts as melee.
const std::shared_ptr<engine::AnimatorController>& CharacterAnimations::DefaultBodyController() const {
    if (!defaultBody_) {
        defaultBody_ = BodyController([](ItemType kind) {
            const KindRecipe* recipe = ModelRecipes::Default().Find(kind);
            return recipe && recipe->muzzle.has_value();
        });
    }
    return defaultBody_;
}

}  // namespace model
