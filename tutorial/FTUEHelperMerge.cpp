/*
 * Resolves merge scene controls to transforms on request and decides which tutorials a create-more
 * click starts. The three shelves are taken once from the scene controller in Start, so cell
 * lookups give null before that; the shelf switch is fetched anew at each call. Null stands for a
 * target that cannot be found now.
 */
#include "tutorial/FTUEHelperMerge.h"

#include <algorithm>

#include "characters/RarityData.h"
#include "engine/core/GameObject.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/ChangeInventoryType.h"
#include "merge/MergeSceneController.h"
#include "tutorial/FTUEController.h"

namespace {

engine::Transform* TransformOf(const engine::Component* component) { return component ? component->transform() : nullptr; }

// Scans the whole save at each call. The save keeps rarity as an int, hence the cast; with no
// characters the answer is false.
bool OwnsMystical() {
    const auto& characters = SLS::Data().CharactersData.characters;
    return std::any_of(characters.begin(), characters.end(), [](const CharacterSaveData& c) {
        return c.characterRarity == static_cast<int>(RarityData::RarityEnum::Mystical);
    });
}

}  // namespace

void FTUEHelperMerge::Start() {
    if (MergeSceneController* merge = MergeSceneController::Instance()) {
        itemsInventoryController = merge->itemsInventory;
        charactersInventoryController = merge->charactersInventory;
        mythicCharactersInventoryController = merge->mythicCharactersInventory;
    }
}

ChangeInventoryType* FTUEHelperMerge::ShelfSwitch() {
    MergeSceneController* merge = MergeSceneController::Instance();
    return merge ? merge->changeInventory.Get() : nullptr;
}

engine::Transform* FTUEHelperMerge::GetCurCell() const {
    return itemsInventoryController ? TransformOf(itemsInventoryController->GetCurCell()) : nullptr;
}

engine::Transform* FTUEHelperMerge::GetCurCellCharacters() const {
    return charactersInventoryController ? TransformOf(charactersInventoryController->GetCurCell()) : nullptr;
}

engine::Transform* FTUEHelperMerge::GetCurCellMythicCharacters() const {
    return mythicCharactersInventoryController ? TransformOf(mythicCharactersInventoryController->GetCurCell()) : nullptr;
}

engine::Transform* FTUEHelperMerge::GetOpenItemsInventoryButton() const {
    ChangeInventoryType* tabs = ShelfSwitch();
    return tabs ? TransformOf(tabs->itemsButton.Get()) : nullptr;
}

engine::Transform* FTUEHelperMerge::GetOpenCharactersInventoryButton() const {
    ChangeInventoryType* tabs = ShelfSwitch();
    return tabs ? TransformOf(tabs->charactersButton.Get()) : nullptr;
}

engine::Transform* FTUEHelperMerge::GetOpenMythicCharactersInventoryButton() const {
    ChangeInventoryType* tabs = ShelfSwitch();
    return tabs ? TransformOf(tabs->mythicButton.Get()) : nullptr;
}

// The returned transform is the marker, not the cell. MoveInventoryToItem both moves the shelf and
// gives the position for the marker, so calling this has a visible effect each time. The marker is
// created on first use under this object and made again if its reference has gone null.
engine::Transform* FTUEHelperMerge::GetCellFromItemAndMove() {
    ItemsInventoryController* shelf = itemsInventoryController.Get();
    ItemInventoryCell* cell = shelf ? shelf->FindCloseCellNoZeroCount() : nullptr;
    if (!cell) return nullptr;
    if (!marker_) marker_ = engine::GameObject::Create("TutorialCellMarker", transform())->transform();
    marker_->SetPosition(shelf->MoveInventoryToItem(cell));
    return marker_.Get();
}

void FTUEHelperMerge::ShowCharacterMergeTutorial() {
    if (FTUEController* tutorial = FTUEController::Instance()) tutorial->ShowCharacterMergeTutorial();
}

void FTUEHelperMerge::OnCreateMoreButtonClick() {
    const auto& save = SLS::Data();
    // Two characters are too few and the third opens the tutorial, as long as the save does not
    // mark it as ended.
    if (save.CharactersData.characters.size() > 2 && !save.FTUEData.isCharacterMergeTutorialEnd.Value()) ShowCharacterMergeTutorial();
    FTUEController* tutorial = FTUEController::Instance();
    if (!tutorial) return;
    // This does not exclude the call above: with three characters, one of them Mystical, and the
    // merge tutorial not ended, both are requested, the character one first.
    if (OwnsMystical()) tutorial->ShowMythicMergeTutorial();
    tutorial->HideTis();
}

// the merge scene's interface brings these buttons; until it is in the scene the part waits
engine::Transform* FTUEHelperMerge::GetCreateButton() const { return nullptr; }

engine::Transform* FTUEHelperMerge::GetFightButton() const { return nullptr; }

engine::Transform* FTUEHelperMerge::GetUpgradeMythicButton() const { return nullptr; }
