#include "merge/MergeSceneController.h"

#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "merge/MythicUpgradeButtons.h"
#include "merge/MythicalUpgradeController.h"

namespace {
constexpr int kMystical = static_cast<int>(RarityData::RarityEnum::Mystical);
}  // namespace

void MergeSceneController::Awake() {
    MonoSingleton::Awake();
    camera = engine::Camera::main();
    engine::Time::SetTimeScale(1.0f);
}

void MergeSceneController::Start() {
    if (SoundController* sound = SoundController::Instance()) {
        sound->StopAllAmbiantSound();
        sound->PlayAmbiantSound(SoundController::SoundKey::MergeSceneAmbiant);
    }
    if (!SLS::Data().GameData.isFirstBattleEnd.Value() && changeInventory) changeInventory->Hide();
    HideCharactersInventory();
    HideMythicalCharactersInventory();
    // the first selection comes before the listeners, so it calls none of them
    if (changeInventory) changeInventory->SelectItemsButton();

    engine::Ref<MergeSceneController> self(this);
    if (itemsInventory)
        itemDropToken_ = itemsInventory->OnItemDrop.Add([self](ItemInventoryCell* cell, glm::vec3 pos, bool isMousePos) {
            if (self) self->ItemsInventory_OnItemDrop(cell, pos, isMousePos);
        });
    if (charactersInventory)
        characterDropToken_ =
            charactersInventory->OnItemDrop.Add([self](CharacterInventoryCell* cell, glm::vec3 pos, bool isMousePos) {
                if (self) self->CharactersInventory_OnItemDrop(cell, pos, isMousePos);
            });
    if (ChangeInventoryType* tabs = changeInventory.Get()) {
        itemsTabToken_ = tabs->OnItemsButtonClick.Add([self] {
            if (self) self->ChangeInventoryToItems();
        });
        charactersTabToken_ = tabs->OnCharactersButtonClick.Add([self] {
            if (self) self->ChangeInventoryToCharacters();
        });
        mythicTabToken_ = tabs->OnMythicButtonClick.Add([self] {
            if (self) self->ChangeInventoryToMythical();
        });
    }
    CoroutineTemplate::WaitAndDoCoroutine(this, 0.2f, [self] {
        if (self) self->Load();
    });
    CoroutineTemplate::WaitAndDoCoroutine(this, 0.1f, [self] {
        if (self) self->CheckToShowMythicUpgradeButton();
    });
}

void MergeSceneController::OnDestroy() {
    if (itemsInventory) itemsInventory->OnItemDrop.Remove(itemDropToken_);
    if (charactersInventory) charactersInventory->OnItemDrop.Remove(characterDropToken_);
    if (ChangeInventoryType* tabs = changeInventory.Get()) {
        tabs->OnItemsButtonClick.Remove(itemsTabToken_);
        tabs->OnCharactersButtonClick.Remove(charactersTabToken_);
        tabs->OnMythicButtonClick.Remove(mythicTabToken_);
    }
}

void MergeSceneController::Load() {
    if (itemsInventory) itemsInventory->Load();
    if (charactersInventory) charactersInventory->Load();
    if (mythicCharactersInventory) mythicCharactersInventory->Load();
}

void MergeSceneController::Save() {
    if (itemsInventory) itemsInventory->Save();
    if (charactersInventory) charactersInventory->Save();
    if (mythicCharactersInventory) mythicCharactersInventory->Save();
}

void MergeSceneController::CheckToShowMythicUpgradeButton() {
    if (!changeInventory) return;
    bool anyMystical = false;
    for (const CharacterSaveData& character : SLS::Data().CharactersData.characters)
        anyMystical = anyMystical || character.characterRarity == kMystical;
    if (anyMystical)
        changeInventory->MythicMode();
    else
        changeInventory->NormalMode();
}

engine::Ray MergeSceneController::DropRay(const glm::vec3& pos, bool isMousePos) const {
    const engine::Camera* view = camera ? camera.Get() : engine::Camera::main();
    if (!view) return {};
    const glm::vec2 screen = isMousePos ? glm::vec2(pos) : glm::vec2(view->WorldToScreenPoint(pos));
    return engine::Physics::ScreenRay(*view, screen);
}

bool MergeSceneController::IsOverBarrel(const glm::vec3& pos, bool isMousePos) const {
    engine::Collider* catcher = barrelRayCatcher.Get();
    return catcher && catcher->Raycast(DropRay(pos, isMousePos)).has_value();
}

// Until the barrel takes objects, whatever is dropped over its place goes home: a carried model
// flies back, a tapped one jumps there and comes back.
template <class Shelf, class Cell>
void MergeSceneController::ReturnToShelf(Shelf& shelf, Cell* cell, const glm::vec3& pos, bool isMousePos) {
    if (!isMousePos && cell && IsOverBarrel(pos, isMousePos)) {
        if (engine::Transform* model = cell->ModelTransform()) {
            shelf.MoveItemAutoDrop(model, pos);
            engine::Ref<engine::Transform> jumped(model);
            CoroutineTemplate::WaitAndDoCoroutine(this, shelf.inventorySettings->autoJumpTime, [jumped] {
                if (jumped) engine::DOLocalMove(jumped.Get(), glm::vec3(0.0f), 0.2f);
            });
        }
        return;
    }
    shelf.MoveCathedItemsBack();
}

void MergeSceneController::ItemsInventory_OnItemDrop(ItemInventoryCell* cathedCell, glm::vec3 pos, bool isMousePos) {
    if (itemsInventory) ReturnToShelf(*itemsInventory, cathedCell, pos, isMousePos);
}

void MergeSceneController::CharactersInventory_OnItemDrop(CharacterInventoryCell* cathedCell, glm::vec3 pos, bool isMousePos) {
    if (isMythicMode || !charactersInventory) return;
    ReturnToShelf(*charactersInventory, cathedCell, pos, isMousePos);
}

void MergeSceneController::ChangeInventoryToItems() {
    ShowItemsInventory();
    HideCharactersInventory();
    HideMythicalCharactersInventory();
    LeaveMythicShelf();
}

void MergeSceneController::ChangeInventoryToCharacters() {
    ShowCharactersInventory();
    HideItemsInventory();
    HideMythicalCharactersInventory();
    LeaveMythicShelf();
}

void MergeSceneController::LeaveMythicShelf() {
    MythicalUpgradeController* upgrade = MythicalUpgradeController::Instance();
    if (isShowMythicInventory && upgrade && changeInventory) {
        changeInventory->isCanChange = false;
        engine::Ref<ChangeInventoryType> tabs = changeInventory;
        upgrade->HidePodium(
            [tabs] {
                if (tabs) tabs->isCanChange = true;
            },
            true);
    }
    isShowMythicInventory = false;
}

void MergeSceneController::ChangeInventoryToMythical() {
    HideItemsInventory();
    HideCharactersInventory();
    ShowMythicalCharactersInventory();
    isShowMythicInventory = true;
    MythicalUpgradeController* upgrade = MythicalUpgradeController::Instance();
    if (!upgrade || !changeInventory) return;
    changeInventory->isCanChange = false;
    engine::Ref<ChangeInventoryType> tabs = changeInventory;
    upgrade->ShowPodium([tabs] {
        if (tabs) tabs->isCanChange = true;
    });
}

void MergeSceneController::OnUndoMythicButtonClick() {
    if (MythicUpgradeButtons* buttons = MythicUpgradeButtons::Instance()) {
        buttons->UndoMythicUpgradeButtonActive(false);
        buttons->UpgradeMythicCharacterButtonActive(false);
    }
    MythicalUpgradeController* upgrade = MythicalUpgradeController::Instance();
    if (upgrade) upgrade->CancelUpgrade();
    if (upgrade && upgrade->mythicUpgradeUI) upgrade->mythicUpgradeUI->Clear();
    if (charactersInventory) charactersInventory->Load();
}

void MergeSceneController::OnBackMythicButtonClick() {
    if (MythicUpgradeButtons* buttons = MythicUpgradeButtons::Instance()) {
        buttons->UndoMythicUpgradeButtonActive(false);
        buttons->UpgradeMythicCharacterButtonActive(false);
        buttons->BackMythicUpgradeButtonActive(false);
    }
    MythicalUpgradeController* upgrade = MythicalUpgradeController::Instance();
    MythicUpgradeUI* screen = upgrade ? upgrade->mythicUpgradeUI.Get() : nullptr;
    if (screen) screen->Hide();
    HideMythicalCharactersInventory();
    HideCharactersInventory();
    if (upgrade) {
        upgrade->HideCharacter();
        upgrade->ClearCharacters();
    }
    if (screen) screen->Clear();
    if (upgrade) upgrade->Clear();
    ShowMythicalCharactersInventory();
    if (charactersInventory) charactersInventory->Load();
    if (mythicCharactersInventory) mythicCharactersInventory->Load();
    if (changeInventory) {
        changeInventory->Show();
        changeInventory->MythicMode();
        changeInventory->SelectMythicButton();
    }
}

void MergeSceneController::ShowItemsInventory() {
    if (itemsInventory) itemsInventory->Show();
}
void MergeSceneController::HideItemsInventory() {
    if (itemsInventory) itemsInventory->Hide();
}
void MergeSceneController::ShowCharactersInventory() {
    if (charactersInventory) charactersInventory->Show();
}
void MergeSceneController::HideCharactersInventory() {
    if (charactersInventory) charactersInventory->Hide();
}
void MergeSceneController::ShowMythicalCharactersInventory() {
    if (mythicCharactersInventory) mythicCharactersInventory->Show();
}
void MergeSceneController::HideMythicalCharactersInventory() {
    if (mythicCharactersInventory) mythicCharactersInventory->Hide();
}
