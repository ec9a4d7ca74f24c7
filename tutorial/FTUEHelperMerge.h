#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ItemsInventoryController;
class CharactersInventoryController;
class MythicCharactersInventoryController;
class ChangeInventoryType;

// The merge scene's tutorial locator: finds the targets the finger points at on demand, and
// starts the character merge and mythic upgrade tutorials from the create-more button.
class FTUEHelperMerge : public engine::Component {
public:
    // editor: the points the finger drags through to show a swipe of the shelf
    std::vector<engine::Ref<engine::Transform>> inventoryMovePoints;
    // found at the start
    engine::Ref<ItemsInventoryController> itemsInventoryController;
    engine::Ref<CharactersInventoryController> charactersInventoryController;
    engine::Ref<MythicCharactersInventoryController> mythicCharactersInventoryController;

    engine::Transform* GetCurCell() const;
    engine::Transform* GetCurCellCharacters() const;
    engine::Transform* GetCurCellMythicCharacters() const;
    engine::Transform* GetCreateButton() const;
    engine::Transform* GetFightButton() const;
    engine::Transform* GetUpgradeMythicButton() const;
    engine::Transform* GetOpenItemsInventoryButton() const;
    engine::Transform* GetOpenCharactersInventoryButton() const;
    engine::Transform* GetOpenMythicCharactersInventoryButton() const;
    // Moves the items shelf to its nearest cell with items; the marker stands where the shelf
    // shows that cell (one marker, moved at each call). None when no cell holds items.
    engine::Transform* GetCellFromItemAndMove();
    const std::vector<engine::Ref<engine::Transform>>& GetInventoryMovePoints() const { return inventoryMovePoints; }

    void ShowCharacterMergeTutorial();
    // Each click of create-more: the character merge tutorial once three characters are owned,
    // the mythic tutorial while a Mystical one is; then the hint goes.
    void OnCreateMoreButtonClick();

protected:
    void Start() override;

private:
    static ChangeInventoryType* ShelfSwitch();
    engine::Ref<engine::Transform> marker_;
};
