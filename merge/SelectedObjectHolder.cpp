/*
 * Collects dropped objects until maxObject is reached, then hands their records to the
 * OnMergeStart listeners. An addition stores record, model and order, rewrites the save, starts a
 * picture, lets CheckToMerge update the buttons and perhaps start the merge, and sends the model
 * to a free place on the orbit. Records and models have separate lifetimes: the merge start
 * empties the records, while the models stay until ClearItems and the pictures until
 * ClearSelectedItems. Load rebuilds the contents from the save, and CancelMerge returns them to
 * the shelves.
 */
#include "merge/SelectedObjectHolder.h"

#include <algorithm>

#include "characters/Animations.h"
#include "characters/CharacterGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RawImage.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "merge/MergeSceneUIController.h"
#include "platform/Platform.h"

namespace {

// A light tap of the phone when something falls in.
void LightHaptic() {
    if (platform::Haptics* haptics = platform::Current().haptics) haptics->Vibrate(0.02f, 0.3f);
}

// the orbit turns once every this many seconds
constexpr float kOrbitTurn = 10.0f;
constexpr int kPictureSize = 256;

}  // namespace

void SelectedObjectHolder::Awake() {
    // The relative, incremental, linear loop adds 360 degrees every 10 seconds: a steady 36
    // degrees per second, with no slowing or jump back between turns.
    if (engine::Transform* orbit = objectMoveParrentObj.Get())
        engine::DOLocalRotate(orbit, {0.0f, 360.0f, 0.0f}, kOrbitTurn)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    if (barrel) barrelStartPos = barrel->transform()->position();
}

// --- taking objects

bool SelectedObjectHolder::AddItem(InventoryItem* obj, bool isSetPhysics) {
    // addedItems counts items and characters together, so with maxObject 3 two items leave room
    // for one character. A refused object is left untouched, and the caller has to deal with it.
    if (addedItems >= maxObject || !obj) return false;
    selectedItemsData.push_back(obj->Data());
    selectedItems.emplace_back(obj);
    addOrder.push_back(0);
    ++addedItems;
    if (barrel) obj->transform()->SetParent(barrel->transform(), true);
    obj->SetPhysics(isSetPhysics);
    LightHaptic();
    // Has to come after the record is stored and before CheckToMerge, which empties the lists on
    // the last drop and would leave nothing to write.
    Save();
    CreateInfoModel(obj);
    CheckToMerge();
    MoveObjectToTrajectory(obj->transform());
    return true;
}

bool SelectedObjectHolder::AddCharacter(MergeCharacter* obj) {
    if (addedItems >= maxObject || !obj) return false;
    obj->SetAnimations(Animations::Photo);
    selectedCharactersData.push_back(obj->Data());
    selectedCharacters.emplace_back(obj);
    addOrder.push_back(1);
    ++addedItems;
    if (barrel) obj->transform()->SetParent(barrel->transform(), true);
    // it falls in as one body while it keeps animating
    obj->SetPhysics(false);
    if (obj->rigidbody) obj->rigidbody->SetKinematic(false);
    if (engine::Collider* first = obj->gameObject()->GetComponentInChildren<engine::Collider>(true)) first->SetEnabled(true);
    // a selection outline or the like does not come along
    for (engine::MeshRenderer* renderer : obj->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto materials = renderer->sharedMaterials();
        if (materials.size() > 1) renderer->SetSharedMaterials({materials.front()});
    }
    LightHaptic();
    Save();
    CreateInfoModel(obj);
    CheckToMerge();
    MoveObjectToTrajectory(obj->transform());
    return true;
}

void SelectedObjectHolder::Save() {
    InventoryData& inventory = SLS::Data().InventoryData;
    // Both saved lists are rebuilt from the records each time, so a repeated call adds no
    // duplicates. Two equal items make two entries, and Load turns each entry into its own record.
    inventory.selectedItems.clear();
    for (const InventoryItemData* item : selectedItemsData)
        if (item) inventory.selectedItems.emplace_back(item->uniqueItemIdentificator, 1);
    inventory.selectedCharacters.clear();
    const RarityData& rarities = DataHolder::Instance()->rarityData;
    for (const auto& character : selectedCharactersData)
        if (character) inventory.selectedCharacters.emplace_back(*character, rarities);
    inventory.Save();
}

std::vector<const MergeCharacterData*> SelectedObjectHolder::CharacterRecords() const {
    // The pointers own nothing: they are valid only while selectedCharactersData keeps its
    // records, so the result is for immediate use.
    std::vector<const MergeCharacterData*> records;
    for (const auto& character : selectedCharactersData) records.push_back(character.get());
    return records;
}

void SelectedObjectHolder::CheckToMerge() {
    MergeSceneUIController* buttons = MergeSceneUIController::Instance();
    // The chance is worked out from the record lists, so this has to run before
    // StartMergeAnimation clears them below.
    if (addedItems > 0)
        if (CharacterGenerator* generator = CharacterGenerator::Instance())
            if (buttons && buttons->chanceUI) buttons->chanceUI->Show(generator->GetChance(selectedItemsData, CharacterRecords()));
    if (buttons) {
        if (addedItems == 0) buttons->CancelButtonActive(false);
        if (addedItems > 0 && addedItems < maxObject) buttons->CancelButtonActive(true);
    }
    // With maxObject 3 the third drop gets here. The counter returns to 0 only after the listeners
    // have run, so an object added from inside a listener is refused, and the next drop after that
    // is the first of a new merge.
    if (addedItems >= maxObject) {
        if (buttons) {
            buttons->ToBattleButtonActive(false);
            buttons->ToArenaButtonActive(false);
        }
        StartMergeAnimation();
        addedItems = 0;
    }
    const SaveLoadData& data = SLS::Data();
    if (buttons && (!data.CharactersData.characters.empty() || !data.InventoryData.selectedCharacters.empty())) {
        buttons->ToBattleButtonActive(true);
        buttons->ToArenaButtonActive(true);
    }
}

void SelectedObjectHolder::StartMergeAnimation() {
    // Listeners get references to the holder's own lists, which are emptied as soon as Invoke
    // returns. A listener that needs the contents later has to copy them during the call.
    OnMergeStart.Invoke(selectedItemsData, selectedCharactersData, addOrder);
    selectedItemsData.clear();
    selectedCharactersData.clear();
    addOrder.clear();
}

void SelectedObjectHolder::MoveObjectToTrajectory(engine::Transform* obj) {
    if (!obj) return;
    // A place is free while it has no child, so no separate bookkeeping is needed: SetParent below
    // occupies it, and destroying the model frees it. With no free place the object stays where it
    // is and keeps its physics state.
    const auto free = std::find_if(objectMoveParrentPart.begin(), objectMoveParrentPart.end(),
                                   [](const auto& slot) { return slot && slot->childCount() == 0; });
    if (free == objectMoveParrentPart.end()) return;
    auto* body = obj->gameObject()->GetComponentInParent<engine::Rigidbody>();
    if (!body) return;
    // it rides the orbit: a falling body would leave it, and could fall out of the barrel
    body->SetKinematic(true);
    // The world position is kept when the parent changes, so the body glides to the centre of its
    // place within a second instead of jumping there.
    body->transform()->SetParent(free->Get(), true);
    engine::DOLocalMove(body->transform(), glm::vec3(0.0f), 1.0f);
}

// --- pictures

void SelectedObjectHolder::CreateInfoModel(InventoryItem* item) {
    if (!item || !item->Data()) return;
    const model::ModelKit& kit = item->modelKit ? *item->modelKit : model::ModelKit::Default();
    CreateInfoModel(0, kit.Models(*item->Data()).itemModel, itemCameraSpawnOffset, false);
}

void SelectedObjectHolder::CreateInfoModel(MergeCharacter* character) {
    if (!character || !character->Data()) return;
    const auto record = character->Data();
    const engine::Prefab characterTemplate = characterPrefab;
    // Photo calls this a frame later, so the record and the template are captured by value: the
    // picture can be made even if the dropped character is gone by then.
    const engine::Prefab copy = [record, characterTemplate](engine::Transform* parent) -> engine::GameObject* {
        engine::GameObject* made = engine::Instantiate(characterTemplate, parent);
        if (auto* shown = made ? made->GetComponent<MergeCharacter>() : nullptr) {
            shown->Setup(record);
            shown->SetAnimations(Animations::Photo);
        }
        return made;
    };
    CreateInfoModel(static_cast<int>(record->rarity.rarity), copy, characterCameraSpawnOffset, true);
}

void SelectedObjectHolder::CreateInfoModel(int frame, engine::Prefab copy, const glm::vec3& offset, bool turned) {
    if (curSelectedInfoIndex < 0 || curSelectedInfoIndex >= static_cast<int>(selectedObjectInfoParrents.size())) return;
    const KvadraticOutlines& slot = selectedObjectInfoParrents[static_cast<std::size_t>(curSelectedInfoIndex)];
    if (engine::Transform* at = slot.kvadraticSpawnPos.Get()) {
        if (engine::GameObject* picture = engine::Instantiate(rawImagePrefab, at)) {
            selectedObjectInfoModels.emplace_back(picture->transform());
            // The photo takes two frames, and the picture may be destroyed meanwhile. The Ref lets
            // the late texture be dropped instead of written to a dead image.
            engine::Ref<engine::ui::RawImage> image(picture->GetComponentInChildren<engine::ui::RawImage>());
            StartRoutine(Photo(
                [image](std::shared_ptr<engine::RenderTexture> texture) {
                    if (engine::ui::RawImage* shown = image.Get()) shown->texture = std::move(texture);
                },
                std::move(copy), offset, turned));
        }
        // Only one frame may show: if frame 2 is still up from an earlier character when an item
        // arrives, it has to go before frame 0 appears. A rarity past the end of the list shows no
        // frame.
        HideFrames(slot);
        if (frame >= 0 && frame < static_cast<int>(slot.kvadraticOutlines.size()))
            if (engine::Transform* outline = slot.kvadraticOutlines[static_cast<std::size_t>(frame)].Get())
                outline->gameObject()->SetActive(true);
        engine::DOShakeScale(at, 0.5f, glm::vec3(0.5f), 10, 90.0f, true).SetEase(engine::Ease::OutBack);
    }
    // Advances even if the slot has no spawn position, so the order of additions keeps matching
    // the order of slots.
    ++curSelectedInfoIndex;
}

engine::Routine SelectedObjectHolder::Photo(std::function<void(std::shared_ptr<engine::RenderTexture>)> done,
                                            engine::Prefab copy, glm::vec3 offset, bool turned) {
    // far from every scene, each picture at its own place
    const float r = engine::Random::Range(1.0f, 10.0f);
    engine::Ref<engine::GameObject> holder(engine::Instantiate(renderTextureCamera, transform()));
    if (!holder) co_return;
    // A value of 2.5 puts the camera at 2497.5 on each axis. Several photos can run at once, as on
    // a load, and the random distance makes it unlikely that one camera sees another's model.
    holder->transform()->SetPosition(glm::vec3(r * 999.0f));
    holder->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    holder->SetActive(false);
    co_await engine::NextFrame();

    // The holder can be destroyed during either wait, so it is checked again after each. The
    // camera used after the second wait is part of the holder and is covered by that check.
    if (!holder) co_return;
    if (engine::GameObject* model = engine::Instantiate(copy, holder->transform())) {
        model->transform()->SetLocalScale(glm::vec3(1.0f));
        model->transform()->SetLocalPosition(offset);
        if (turned) model->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    auto texture = engine::RenderTexture::Create(kPictureSize, kPictureSize, 0);
    engine::Camera* camera = holder->GetComponentInChildren<engine::Camera>(true);
    if (camera) camera->targetTexture = texture;
    // Activated only once the model is placed and the texture set; the camera then has one frame
    // to draw before the result is handed over.
    holder->SetActive(true);
    co_await engine::NextFrame();

    if (!holder) co_return;
    done(texture);
    holder->SetActive(false);
    if (camera) camera->targetTexture.reset();
    engine::Destroy(holder.Get());
}

void SelectedObjectHolder::HideFrames(const KvadraticOutlines& slot) {
    for (const auto& outline : slot.kvadraticOutlines)
        if (outline) outline->gameObject()->SetActive(false);
}

// Leaves curSelectedInfoIndex alone. CancelMerge and ClearItems reset it, and until then new
// pictures go on from the old slot.
void SelectedObjectHolder::DestroyPictures() {
    for (const auto& picture : selectedObjectInfoModels)
        if (picture) engine::Destroy(picture->gameObject());
    selectedObjectInfoModels.clear();
    for (const KvadraticOutlines& slot : selectedObjectInfoParrents) HideFrames(slot);
}

void SelectedObjectHolder::ClearSelectedItems() { DestroyPictures(); }

// --- restoring

glm::vec3 SelectedObjectHolder::RandomSpawnPoint() const {
    engine::BoxCollider* area = itemSpawnArea.Get();
    if (!area) return transform()->position();
    const engine::Bounds box = area->bounds();
    const glm::vec3 half = box.size() * 0.5f;
    const glm::vec3 offset{engine::Random::Range(-half.x, half.x), engine::Random::Range(-half.y, half.y),
                           engine::Random::Range(-half.z, half.z)};
    return area->transform()->position() + offset;
}

void SelectedObjectHolder::Load() {
    const DataHolder& data = *DataHolder::Instance();
    const InventoryData& inventory = SLS::Data().InventoryData;
    selectedItemsData.clear();
    for (const auto& entry : inventory.selectedItems) {
        // an item the catalogue lost is left out
        if (const InventoryItemData* item = data.itemsData.GetItemById(entry.itemIdentificator)) {
            selectedItemsData.push_back(item);
            // Records are counted, not models: a record whose object cannot be made in SetupOnLoad
            // still takes up room and still enters the merge.
            ++addedItems;
        }
    }
    selectedCharactersData.clear();
    for (const CharacterSaveData& saved : inventory.selectedCharacters) {
        if (auto record = saved.ToRecord(data.itemsData, data.rarityData)) {
            selectedCharactersData.push_back(std::make_shared<MergeCharacterData>(std::move(*record)));
            ++addedItems;
        }
    }
    SetupOnLoad();
}

void SelectedObjectHolder::SetupOnLoad() {
    engine::Transform* body = barrel ? barrel->transform() : transform();
    for (const InventoryItemData* record : selectedItemsData) {
        engine::GameObject* made = engine::Instantiate(itemPrefab, RandomSpawnPoint(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), body);
        auto* item = made ? made->GetComponent<InventoryItem>() : nullptr;
        if (!item) continue;
        selectedItems.emplace_back(item);
        item->Setup(record);
        item->SetPhysics(true);
        MoveObjectToTrajectory(item->transform());
        CreateInfoModel(item);
    }
    for (const auto& record : selectedCharactersData) {
        const glm::vec3 at = RandomSpawnPoint();
        engine::GameObject* made = engine::Instantiate(characterPrefab, body);
        auto* character = made ? made->GetComponent<MergeCharacter>() : nullptr;
        if (!character) continue;
        character->transform()->SetPosition(at);
        selectedCharacters.emplace_back(character);
        character->Setup(record);
        character->SetModelScale(loadedCharactersScale);
        character->SetPhysics(true);
        MoveObjectToTrajectory(character->transform());
        CreateInfoModel(character);
        // The character may be destroyed within the 0.3 seconds, by a cancel for instance, so the
        // delayed call holds a Ref and checks it.
        engine::Ref<MergeCharacter> later(character);
        CoroutineTemplate::WaitAndDoCoroutine(this, 0.3f, [later] {
            if (later) later->SetAnimations(Animations::Photo);
        });
    }
    // Runs once all the records are in place: a save that already holds maxObject of them starts
    // the merge from here, without another drop.
    CheckToMerge();
}

// --- moving and emptying

void SelectedObjectHolder::MoveBarrelToMergePos(float time, const glm::vec3& pos, std::function<void()> callback) {
    for (const auto& item : selectedItems)
        if (item) item->SetPhysics(false);
    for (const auto& character : selectedCharacters)
        if (character) character->SetPhysics(false);
    if (!barrel) {
        // Without a barrel the move counts as finished at once, so a sequence waiting for the
        // callback does not hang.
        if (callback) callback();
        return;
    }
    engine::DOMove(barrel->transform(), pos, time).OnComplete([callback] {
        if (callback) callback();
    });
}

void SelectedObjectHolder::MoveBarrelToStartPos(float time) {
    if (barrel) engine::DOMove(barrel->transform(), barrelStartPos, time);
}

void SelectedObjectHolder::CancelMerge() {
    MergeSceneController* merge = MergeSceneController::Instance();
    for (const auto& item : selectedItems) {
        if (!item) continue;
        // The record is read from the model, so it goes to the shelf before the model is
        // destroyed.
        if (merge && merge->itemsInventory) merge->itemsInventory->AddItem(item->Data());
        engine::Destroy(item->gameObject());
    }
    for (const auto& character : selectedCharacters) {
        if (!character) continue;
        if (merge && merge->charactersInventory) merge->charactersInventory->AddItem(character->Data());
        engine::Destroy(character->gameObject());
    }
    selectedItems.clear();
    selectedItemsData.clear();
    selectedCharacters.clear();
    selectedCharactersData.clear();
    addOrder.clear();
    DestroyPictures();
    curSelectedInfoIndex = 0;
    // The save is emptied in the same call; otherwise the next Load would put the returned objects
    // into the barrel again while the shelves have them too.
    InventoryData& inventory = SLS::Data().InventoryData;
    inventory.selectedItems.clear();
    inventory.selectedCharacters.clear();
    inventory.Save();
    addedItems = 0;
    if (!SLS::Data().CharactersData.characters.empty())
        if (MergeSceneUIController* buttons = MergeSceneUIController::Instance()) {
            buttons->ToBattleButtonActive(true);
            buttons->ToArenaButtonActive(true);
        }
}

// Touches no records, since StartMergeAnimation has already cleared those of the merge. Resetting
// the index sends the next merge's first picture to slot 0.
void SelectedObjectHolder::ClearItems() {
    for (const auto& item : selectedItems)
        if (item) engine::Destroy(item->gameObject());
    for (const auto& character : selectedCharacters)
        if (character) engine::Destroy(character->gameObject());
    selectedItems.clear();
    selectedCharacters.clear();
    curSelectedInfoIndex = 0;
}
