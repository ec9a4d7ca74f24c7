#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "foundation/MonoSingleton.h"
#include "merge/ChangeInventoryType.h"
#include "merge/CharacterPreviewController.h"
#include "merge/CharactersInventoryController.h"
#include "merge/ItemsInventoryController.h"
#include "merge/MythicCharactersInventoryController.h"
#include "merge/SelectedObjectHolder.h"

class FTUEHelperMerge;

// The merge level's controller: it starts the scene, loads the shelves and the barrel, turns
// drops released over the barrel into additions to it, holds the barrel's contents from the
// merge start to the create button, makes and stores the new character and hands it to the
// presentation, gives the contents back on a cancel, and switches between the three shelves.
class MergeSceneController : public MonoSingleton<MergeSceneController> {
public:
    // editor
    engine::Ref<ItemsInventoryController> itemsInventory;
    engine::Ref<CharactersInventoryController> charactersInventory;
    engine::Ref<MythicCharactersInventoryController> mythicCharactersInventory;
    engine::Ref<SelectedObjectHolder> selectedObject;
    engine::Ref<CharacterPreviewController> characterPreview;
    engine::Ref<ChangeInventoryType> changeInventory;
    float inventoryChangeTime = 0.5f;
    engine::Ref<FTUEHelperMerge> ftueHelperMerge;  // the tutorial's locator
    // run time
    engine::Ref<engine::Camera> camera;
    bool isMythicMode = false;
    engine::Event<InventoryItem*> OnItemDropEvent;
    engine::Event<MergeCharacter*> OnCharacterDropEvent;
    std::vector<const InventoryItemData*> selectedItemsHolder;
    std::vector<MergeCharacterData> selectedCharactersHolder;
    std::vector<int> addOrderHolder;
    bool isShowMythicInventory = false;

    void Load();
    void Save();
    void SelectedHolder_OnMergeStart(const SelectedObjectHolder::Items& items, const SelectedObjectHolder::Characters& characters,
                                     const std::vector<int>& addOrder);
    // the create action
    void Merge();
    // Makes and stores one character from the held contents.
    std::shared_ptr<MergeCharacterData> GenerateCharacter();
    // the mythic tab shows while a saved character is Mystical
    void CheckToShowMythicUpgradeButton();
    void OnCreateMoreButtonClick();
    void OnCancelButtonClick(bool isSelectItemsInventory);
    // the barrel holds an item or a character object
    bool BarrelHoldsSomething() const;
    void ItemsInventory_OnItemDrop(ItemInventoryCell* cathedCell, glm::vec3 pos, bool isMousePos);
    void CharactersInventory_OnItemDrop(CharacterInventoryCell* cathedCell, glm::vec3 pos, bool isMousePos);
    void ChangeInventoryToItems();
    void ChangeInventoryToCharacters();
    void ChangeInventoryToMythical();
    void ShowItemsInventory();
    void HideItemsInventory();
    void ShowCharactersInventory();
    void HideCharactersInventory();
    void ShowMythicalCharactersInventory();
    void HideMythicalCharactersInventory();
    // the mythic screen's undo (the fed characters come back) and back (the podium empties)
    void OnUndoMythicButtonClick();
    void OnBackMythicButtonClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // the ray of a drop: through the screen point, or through the screen projection of a world point
    engine::Ray DropRay(const glm::vec3& pos, bool isMousePos) const;
    // the barrel whose catcher the drop ray meets, if any
    SelectedObjectHolder* BarrelUnder(const glm::vec3& pos, bool isMousePos) const;
    static void PlayDropSound();

    // leaving the mythic shelf takes the podium down and brings the barrel back
    void LeaveMythicShelf();

    engine::Event<ItemInventoryCell*, glm::vec3, bool>::Token itemDropToken_ = 0;
    engine::Event<CharacterInventoryCell*, glm::vec3, bool>::Token characterDropToken_ = 0;
    engine::Event<>::Token itemsTabToken_ = 0, charactersTabToken_ = 0, mythicTabToken_ = 0;
    engine::Event<const SelectedObjectHolder::Items&, const SelectedObjectHolder::Characters&, const std::vector<int>&>::Token
        mergeStartToken_ = 0;
};
