/*
 * Resolves a tutorial part's target kind into live scene transforms and reports whether they can
 * be pointed at now. FindTargetInScene picks a route by kind: a lookup by authored names, a list
 * from a locator, or one transform through SingleTarget. The result is written into the part first
 * and then tested by Shown or AllShown, so a false return can still leave transforms in the part.
 * No search result is kept here between calls, so a caller can simply ask again until the scene is
 * ready.
 */
#include "tutorial/TutorialTargets.h"

#include "battle/BattleLevelController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "merge/MergeSceneController.h"
#include "tutorial/FTUEHelperArena.h"
#include "tutorial/FTUEHelperBattle.h"
#include "tutorial/FTUEHelperMerge.h"

namespace {

using Kind = TargetGetType;
using Targets = std::vector<engine::Ref<engine::Transform>>;

// Null when there is no merge controller or its helper reference is empty, so callers must test
// the result before use.
FTUEHelperMerge* MergeLocator() {
    MergeSceneController* merge = MergeSceneController::Instance();
    return merge ? merge->ftueHelperMerge.Get() : nullptr;
}

FTUEHelperBattle* BattleLocator() {
    BattleLevelController* battle = BattleLevelController::Instance();
    return battle ? battle->ftueHelperBattle.Get() : nullptr;
}

// on screen, and a control takes presses (a fight button waits for its enemy)
bool Shown(const engine::Transform* target) {
    if (!target || !target->gameObject()->activeInHierarchy()) return false;
    // Only a Selectable on the target's own object counts; a target without one passes on being
    // active alone.
    const auto* control = target->gameObject()->GetComponent<engine::ui::Selectable>();
    return !control || control->IsInteractable();
}

bool AllShown(const Targets& targets) {
    // An empty list must fail here, since the loop would otherwise accept it and a missing locator
    // would look like a found target.
    if (targets.empty()) return false;
    for (const auto& target : targets)
        if (!Shown(target.Get())) return false;
    return true;
}

// an authored list: scene objects by name
Targets Named(const std::vector<std::string>& names) {
    Targets targets;
    for (const std::string& name : names) {
        engine::GameObject* object = engine::GameObject::Find(name);
        // A name that isn't found still adds a null entry. With three names and the second
        // missing, the list has three entries and AllShown rejects it, rather than passing on the
        // two that exist.
        targets.emplace_back(object ? object->transform() : nullptr);
    }
    return targets;
}

// Both locators may be null, as each case checks the one it needs. A null result makes Shown fail,
// so an absent scene reads as not ready yet.
engine::Transform* SingleTarget(Kind kind) {
    FTUEHelperMerge* merge = MergeLocator();
    FTUEHelperBattle* battle = BattleLocator();
    switch (kind) {
        case Kind::GetCurCell: return merge ? merge->GetCurCell() : nullptr;
        case Kind::GetCreateButton: return merge ? merge->GetCreateButton() : nullptr;
        case Kind::GetFightButton: return merge ? merge->GetFightButton() : nullptr;
        case Kind::GetFirstPlayerSelectArmyButton: return battle ? battle->GetFirstSelectArmyButton() : nullptr;
        case Kind::GetToFightButtonInBattle: return battle ? battle->GetToFightButton() : nullptr;
        case Kind::GetUltimateButton: return battle ? battle->GetUltimateButton() : nullptr;
        case Kind::GetOpenItemsInventoryButton: return merge ? merge->GetOpenItemsInventoryButton() : nullptr;
        case Kind::GetOpenCharactersInventoryButton: return merge ? merge->GetOpenCharactersInventoryButton() : nullptr;
        case Kind::GetCurCellCharacters: return merge ? merge->GetCurCellCharacters() : nullptr;
        case Kind::GetCellFromItemAndMove: return merge ? merge->GetCellFromItemAndMove() : nullptr;
        case Kind::GetOpenMythicInventoryButton: return merge ? merge->GetOpenMythicCharactersInventoryButton() : nullptr;
        case Kind::GetCurCellMythic: return merge ? merge->GetCurCellMythicCharacters() : nullptr;
        case Kind::GetUpgradeMythicButton: return merge ? merge->GetUpgradeMythicButton() : nullptr;
        default: return nullptr;
    }
}

}  // namespace

bool FindTargetInScene(TutorialPartSettings& part) {
    // Clears the single target up front, so the list kinds don't keep one from an earlier search.
    part.targetMoveObjectFromFinger.reset();
    switch (part.targetGetType) {
        case Kind::None:
        case Kind::Select:
            part.repeatMoveTargetList = Named(part.repeatMoveTargetNames);
            return AllShown(part.repeatMoveTargetList);
        case Kind::GetInventoryMovePoints: {
            FTUEHelperMerge* merge = MergeLocator();
            part.repeatMoveTargetList = merge ? merge->GetInventoryMovePoints() : Targets{};
            return AllShown(part.repeatMoveTargetList);
        }
        case Kind::GetPassiveUICellsButton: {
            // The arena helper is searched for in the scene on each call, unlike the merge and
            // battle ones, which come through their controllers.
            auto* arena = engine::FindObjectOfType<FTUEHelperArena>();
            part.repeatMoveTargetList = arena ? arena->GetPassiveUICellButton() : Targets{};
            return AllShown(part.repeatMoveTargetList);
        }
        // Any kind without its own case ends here; one that SingleTarget doesn't know either gives
        // null, and so false on every call.
        default:
            part.targetMoveObjectFromFinger = SingleTarget(part.targetGetType);
            return Shown(part.targetMoveObjectFromFinger.Get());
    }
}

const char* TargetKindName(TargetGetType kind) {
    // Indexed by the enum's numeric value, so the order must match TargetGetType. A new kind needs
    // its name at the same position.
    static const char* const names[] = {"None",
                                        "Select",
                                        "GetCurCell",
                                        "GetInventoryMovePoints",
                                        "GetCreateButton",
                                        "GetFightButton",
                                        "GetFirstPlayerSelectArmyButton",
                                        "GetToFightButtonInBattle",
                                        "GetUltimateButton",
                                        "GetOpenItemsInventoryButton",
                                        "GetOpenCharactersInventoryButton",
                                        "GetCurCellCharacters",
                                        "GetCellFromItemAndMove",
                                        "GetOpenMythicInventoryButton",
                                        "GetCurCellMythic",
                                        "GetUpgradeMythicButton",
                                        "GetPassiveUICellsButton"};
    const int index = static_cast<int>(kind);
    // With 17 names, values 0 to 16 give a name, while -1 or 17 gives "unknown" instead of reading
    // outside the array.
    return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index] : "unknown";
}
