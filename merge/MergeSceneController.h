#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "foundation/MonoSingleton.h"
#include "merge/ChangeInventoryType.h"
#include "merge/CharactersInventoryController.h"
#include "merge/ItemsInventoryController.h"
#include "merge/MythicCharactersInventoryController.h"

class FTUEHelperMerge;

// The merge level's controller: it starts the scene, loads the shelves, turns drops released over
// the barrel into additions to it, and switches between the three shelves.
class MergeSceneController : public MonoSingleton<MergeSceneController> {
public:
    // editor
    engine::Ref<ItemsInventoryController> itemsInventory;
    engine::Ref<CharactersInventoryController> charactersInventory;
    engine::Ref<MythicCharactersInventoryController> mythicCharactersInventory;
    engine::Ref<ChangeInventoryType> changeInventory;
    // the collider a drop must be released over (the barrel's)
    engine::Ref<engine::Collider> barrelRayCatcher;
    engine::Ref<FTUEHelperMerge> ftueHelperMerge;  // the tutorial's locator
    // run time
    engine::Ref<engine::Camera> camera;
    bool isMythicMode = false;
    bool isShowMythicInventory = false;

    void Load();
    void Save();
    // the mythic tab shows while a saved character is Mystical
    void CheckToShowMythicUpgradeButton();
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

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // the ray of a drop: through the screen point, or through the screen projection of a world point
    engine::Ray DropRay(const glm::vec3& pos, bool isMousePos) const;
    bool IsOverBarrel(const glm::vec3& pos, bool isMousePos) const;
    template <class Shelf, class Cell>
    void ReturnToShelf(Shelf& shelf, Cell* cell, const glm::vec3& pos, bool isMousePos);

    engine::Event<ItemInventoryCell*, glm::vec3, bool>::Token itemDropToken_ = 0;
    engine::Event<CharacterInventoryCell*, glm::vec3, bool>::Token characterDropToken_ = 0;
    engine::Event<>::Token itemsTabToken_ = 0, charactersTabToken_ = 0, mythicTabToken_ = 0;
};
