#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "characters/MergeCharacter.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"
#include "merge/BarrelEffectsController.h"
#include "merge/InventoryItem.h"

// The barrel the player drops items and characters into: it takes up to maxObject of them per
// merge, lets them circle inside, shows a framed picture of each in a row of slots, keeps its
// contents in the save after every addition, shows the merge chances, and starts the merge when
// it is full. It also gives everything back on a cancel and moves to the stage and back.
class SelectedObjectHolder : public engine::Component {
public:
    // one picture slot: where its picture goes, and a frame per rarity (an item shows frame 0)
    struct KvadraticOutlines {
        engine::Ref<engine::Transform> kvadraticSpawnPos;
        std::vector<engine::Ref<engine::Transform>> kvadraticOutlines;
    };
    using Items = std::vector<const InventoryItemData*>;
    using Characters = std::vector<std::shared_ptr<MergeCharacterData>>;

    // editor
    int maxObject = 3;
    engine::Ref<engine::BoxCollider> itemSpawnArea;
    engine::Prefab itemPrefab;       // an object with an InventoryItem and a body
    engine::Prefab characterPrefab;  // a character template
    engine::Ref<BarrelEffectsController> barrel;
    engine::Ref<engine::Transform> objectMoveParrentObj;
    std::vector<engine::Ref<engine::Transform>> objectMoveParrentPart;
    std::vector<KvadraticOutlines> selectedObjectInfoParrents;
    engine::Prefab renderTextureCamera;
    glm::vec3 characterCameraSpawnOffset{0.0f, -0.8f, 3.0f};
    glm::vec3 itemCameraSpawnOffset{0.0f, -0.6f, 2.4f};
    engine::Prefab rawImagePrefab;  // one picture, a raw image among its children
    float loadedCharactersScale = 1.0f;
    engine::Ref<engine::Collider> rayCatcher;
    // run time
    std::vector<engine::Ref<engine::Transform>> selectedObjectInfoModels;
    int curSelectedInfoIndex = 0;
    std::vector<engine::Ref<InventoryItem>> selectedItems;
    std::vector<engine::Ref<MergeCharacter>> selectedCharacters;
    Items selectedItemsData;
    Characters selectedCharactersData;
    std::vector<int> addOrder;  // 0 an item, 1 a character, since the last merge start or cancel
    glm::vec3 barrelStartPos{0.0f};
    int addedItems = 0;
    engine::Event<const Items&, const Characters&, const std::vector<int>&> OnMergeStart;

    BarrelEffectsController* BarrelEffects() const { return barrel.Get(); }
    // Takes an item object; false when full.
    bool AddItem(InventoryItem* obj, bool isSetPhysics);
    // Takes a character object; false when full.
    bool AddCharacter(MergeCharacter* obj);
    void Save();
    // Rebuilds the contents from the save and makes their objects.
    void Load();
    void SetupOnLoad();
    void CheckToMerge();
    void StartMergeAnimation();
    void MoveObjectToTrajectory(engine::Transform* obj);
    void CreateInfoModel(InventoryItem* item);
    void CreateInfoModel(MergeCharacter* character);
    void MoveBarrelToStartPos(float time);
    void MoveBarrelToMergePos(float time, const glm::vec3& pos, std::function<void()> callback);
    // Gives every object back to its shelf and empties the barrel and its save.
    void CancelMerge();
    // Destroys the barrel's objects (end of a merge).
    void ClearItems();
    // Destroys the pictures and hides the frames.
    void ClearSelectedItems();

protected:
    void Awake() override;

private:
    // The picture of a model: a camera far away draws a copy of it into a new texture.
    engine::Routine Photo(std::function<void(std::shared_ptr<engine::RenderTexture>)> done, engine::Prefab copy,
                          glm::vec3 offset, bool turned);
    void CreateInfoModel(int frame, engine::Prefab copy, const glm::vec3& offset, bool turned);
    void HideFrames(const KvadraticOutlines& slot);
    glm::vec3 RandomSpawnPoint() const;
    std::vector<const MergeCharacterData*> CharacterRecords() const;
    void DestroyPictures();
};
