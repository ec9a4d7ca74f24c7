/*
 * Connects the shelves, the barrel, the tabs and the character preview of the merge scene. Start
 * subscribes to their events and loads them after a short delay; OnDestroy takes the subscriptions
 * back. A drop travels from a shelf's event through a ray test to the barrel, and the shelf gives
 * the object up only once the barrel has accepted it. When the merge starts, the contents are
 * copied into the holders, from which Merge later generates the character. Cancel and create-more
 * bring the barrel and shelves back to their starting state.
 */
#include "merge/MergeSceneController.h"

#include "characters/CharacterGenerator.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "merge/MergeSceneUIController.h"
#include "merge/MythicUpgradeButtons.h"
#include "merge/MythicalUpgradeController.h"
#include "merge/ShelfServices.h"
#include "services/AnalyticsHelper.h"
#include "services/NativeAdManger.h"

namespace {
constexpr int kMystical = static_cast<int>(RarityData::RarityEnum::Mystical);
constexpr float kCreateButtonDelay = 1.0f;
}  // namespace

void MergeSceneController::Awake() {
    MonoSingleton::Awake();
    camera = engine::Camera::main();
    NativeAdManger::StartLevelTime();
}

void MergeSceneController::Start() {
    if (SoundController* sound = SoundController::Instance()) {
        sound->StopAllAmbiantSound();
        sound->PlayAmbiantSound(SoundController::SoundKey::MergeSceneAmbiant);
    }
    if (!SLS::Data().GameData.isFirstBattleEnd.Value() && changeInventory) changeInventory->Hide();
    // The tab selection below reaches no listener, so ChangeInventoryToItems does not run for it
    // and the two character shelves have to be hidden by hand.
    HideCharactersInventory();
    HideMythicalCharactersInventory();
    // the first selection comes before the listeners, so it calls none of them
    if (changeInventory) changeInventory->SelectItemsButton();

    // The listeners and delayed calls capture this reference and test it before use, since they
    // can fire after the controller is gone.
    engine::Ref<MergeSceneController> self(this);
    if (SelectedObjectHolder* barrel = selectedObject.Get())
        mergeStartToken_ = barrel->OnMergeStart.Add(
            [self](const SelectedObjectHolder::Items& items, const SelectedObjectHolder::Characters& characters, const std::vector<int>& order) {
                if (self) self->SelectedHolder_OnMergeStart(items, characters, order);
            });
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
    // The mythic check below waits 0.1 s and this load 0.2 s, so the tab mode is chosen before the
    // shelves fill. The check can come first because it reads the save and not the shelves.
    CoroutineTemplate::WaitAndDoCoroutine(this, 0.2f, [self] {
        if (self) self->Load();
    });
    CoroutineTemplate::WaitAndDoCoroutine(this, 0.1f, [self] {
        if (self) self->CheckToShowMythicUpgradeButton();
    });
}

// Each token is handed back to the event that issued it, and an object that has already gone is
// skipped.
void MergeSceneController::OnDestroy() {
    if (selectedObject) selectedObject->OnMergeStart.Remove(mergeStartToken_);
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
    if (selectedObject) selectedObject->Load();
    if (charactersInventory) charactersInventory->Load();
    if (mythicCharactersInventory) mythicCharactersInventory->Load();
}

// Call it only after Load: the items shelf replaces its saved list with its entries, and before
// loading it has none.
void MergeSceneController::Save() {
    if (itemsInventory) itemsInventory->Save();
    if (selectedObject) selectedObject->Save();
    if (charactersInventory) charactersInventory->Save();
    if (mythicCharactersInventory) mythicCharactersInventory->Save();
}

// Only the characters in CharactersData are looked at; one that lies in the barrel, in
// InventoryData.selectedCharacters, does not count towards the mythic tab.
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

// --- the merge

void MergeSceneController::SelectedHolder_OnMergeStart(const SelectedObjectHolder::Items& items,
                                                       const SelectedObjectHolder::Characters& characters,
                                                       const std::vector<int>& addOrder) {
    // The holders are replaced, not added to, so contents of an earlier merge cannot leak into
    // this one. Characters are copied by value, which lets GenerateCharacter work without the
    // barrel's own objects.
    selectedItemsHolder = items;
    selectedCharactersHolder.clear();
    for (const auto& character : characters)
        if (character) selectedCharactersHolder.push_back(*character);
    addOrderHolder = addOrder;
    // CreateButtonActive looks at the saved selection when the delay of 1 s ends. If nothing is
    // selected by then, the create button is not shown, while the battle and arena buttons are
    // hidden all the same.
    CoroutineTemplate::WaitAndDoCoroutine(this, kCreateButtonDelay, [] {
        if (MergeSceneUIController* buttons = MergeSceneUIController::Instance()) {
            buttons->CreateButtonActive(true);
            buttons->ToBattleButtonActive(false);
            buttons->ToArenaButtonActive(false);
        }
    });
    HideItemsInventory();
    HideCharactersInventory();
    if (changeInventory) changeInventory->Hide();
}

void MergeSceneController::Merge() {
    InventoryData& inventory = SLS::Data().InventoryData;
    // Emptying the saved selection here does not starve the generation, which reads the holders
    // filled at the merge start. The emptied lists are written by the Save below, after the
    // character has been generated.
    inventory.selectedItems.clear();
    inventory.selectedCharacters.clear();
    std::shared_ptr<MergeCharacterData> record = GenerateCharacter();
    // The record is null when there is no CharacterGenerator, and it is passed on to the preview
    // as it is.
    if (characterPreview) characterPreview->SetCharacter(record, selectedObject.Get());
    inventory.Save();
    // Runs after the generation because the new character can change the answer.
    CheckToShowMythicUpgradeButton();
}

std::shared_ptr<MergeCharacterData> MergeSceneController::GenerateCharacter() {
    // Works on local copies, so the contents stay the same through the whole generation even if
    // the holders are refilled meanwhile.
    const std::vector<const InventoryItemData*> items = selectedItemsHolder;
    const std::vector<MergeCharacterData> characters = selectedCharactersHolder;
    const std::vector<int> addOrder = addOrderHolder;
    // One character among the parts is enough to finish the character-merge tutorial; a merge of
    // items alone leaves it open. This is saved before the generator is looked up, so it holds
    // even when null is returned.
    if (!characters.empty()) {
        FTUEData& tutorial = SLS::Data().FTUEData;
        tutorial.isCharacterMergeTutorialEnd.SetValue(true);
        tutorial.Save();
    }
    // These pointers lead into the local characters vector, which is const and outlives the call
    // to the generator.
    std::vector<const MergeCharacterData*> parts;
    for (const MergeCharacterData& character : characters) parts.push_back(&character);
    CharacterGenerator* generator = CharacterGenerator::Instance();
    if (!generator) return nullptr;
    auto record = std::make_shared<MergeCharacterData>(generator->GenerateCharacter(items, parts));
    // The rarity is reported one above its enum value: a value of 2 goes out as 3.
    NativeAdManger::Instance()->CreatMerge(static_cast<int>(record->rarity.rarity) + 1);
    // A missing item is logged as ItemType::None, so a character without a weapon or texture item
    // can still be described.
    const auto kind = [](const InventoryItemData* item) { return ItemTypeName(item ? item->type : ItemType::None); };
    engine::Log::Info("<color=green>Generated character: name: </color>" + record->characterName + ", <color=green>body: </color>" +
                      kind(record->mainType) + "<color=green>, weapon - </color>" + kind(record->weaponType) +
                      "<color=green>, texture - </color>" + kind(record->textureType));
    AnalyticsHelper::Character_Create(items, characters, addOrder, *record);
    return record;
}

void MergeSceneController::OnCreateMoreButtonClick() {
    ShowItemsInventory();
    if (selectedObject) selectedObject->MoveBarrelToStartPos(inventoryChangeTime);
    if (changeInventory) {
        changeInventory->Show();
        changeInventory->SelectItemsButton();
    }
    if (characterPreview) characterPreview->DestroyCurCharacter();
    // The character shelves are loaded again from the save. The items shelf needs no Load, since
    // RemoveItem has kept its entries current through the drops; laying it out again sorts the row
    // by the new counts.
    if (charactersInventory) charactersInventory->Load();
    if (mythicCharactersInventory) mythicCharactersInventory->Load();
    if (itemsInventory) itemsInventory->SetupItemsInventory();
    if (charactersInventory) charactersInventory->SetupCharactersInventory();
    if (selectedObject) selectedObject->ClearSelectedItems();
}

bool MergeSceneController::BarrelHoldsSomething() const {
    const SelectedObjectHolder* barrel = selectedObject.Get();
    return barrel && (!barrel->selectedItems.empty() || !barrel->selectedCharacters.empty());
}

// The early return makes a cancel with an empty barrel do nothing, and it also proves
// selectedObject set for the unguarded calls below. With false, as the mythic tab passes, the
// items shelf is neither shown nor selected, because the caller opens a shelf of its own.
void MergeSceneController::OnCancelButtonClick(bool isSelectItemsInventory) {
    if (!BarrelHoldsSomething()) return;
    // Comes before the shelves are laid out again, so that the rebuilt cells follow the cancel and
    // not the state before it.
    selectedObject->CancelMerge();
    if (isSelectItemsInventory) ShowItemsInventory();
    selectedObject->MoveBarrelToStartPos(inventoryChangeTime);
    if (changeInventory) changeInventory->Show();
    if (isSelectItemsInventory && changeInventory) changeInventory->SelectItemsButton();
    if (charactersInventory) charactersInventory->Load();
    if (itemsInventory) itemsInventory->SetupItemsInventory();
    if (charactersInventory) charactersInventory->SetupCharactersInventory();
    selectedObject->ClearSelectedItems();
}

// --- drops

engine::Ray MergeSceneController::DropRay(const glm::vec3& pos, bool isMousePos) const {
    // Uses the main camera when the one stored in Awake is no longer there; with no camera the ray
    // is a default one.
    const engine::Camera* view = camera ? camera.Get() : engine::Camera::main();
    if (!view) return {};
    // Both kinds of drop end as a screen point: a pointer position is used as it stands, while the
    // auto-drop point of a tapped cell is a world position and is projected first.
    const glm::vec2 screen = isMousePos ? glm::vec2(pos) : glm::vec2(view->WorldToScreenPoint(pos));
    return engine::Physics::ScreenRay(*view, screen);
}

SelectedObjectHolder* MergeSceneController::BarrelUnder(const glm::vec3& pos, bool isMousePos) const {
    SelectedObjectHolder* barrel = selectedObject.Get();
    engine::Collider* catcher = barrel ? barrel->rayCatcher.Get() : nullptr;
    if (!catcher) return nullptr;
    // Only the barrel's own catcher is tested, so other colliders lying in front of it do not
    // block a drop.
    const auto hit = catcher->Raycast(DropRay(pos, isMousePos));
    if (!hit || !hit->collider) return nullptr;
    return hit->collider->gameObject()->GetComponentInParent<SelectedObjectHolder>();
}

void MergeSceneController::PlayDropSound() {
    ShelfServices::PlaySound(engine::Random::Range(0, 2) == 0 ? SoundController::SoundKey::OnItemDrop1
                                                              : SoundController::SoundKey::OnItemDrop2);
}

void MergeSceneController::ItemsInventory_OnItemDrop(ItemInventoryCell* cathedCell, glm::vec3 pos, bool isMousePos) {
    ItemsInventoryController* shelf = itemsInventory.Get();
    if (!shelf) return;
    InventoryItem* item = cathedCell ? cathedCell->Item() : nullptr;
    SelectedObjectHolder* barrel = item ? BarrelUnder(pos, isMousePos) : nullptr;
    if (barrel) {
        // A tween still running would go on moving or scaling the model after the barrel has taken
        // it, so it is stopped before the scale is set and the item added.
        engine::DOKill(item->transform());
        // a model taken during its pop-in comes whole
        item->transform()->SetLocalScale(glm::vec3(1.0f));
        if (barrel->AddItem(item, true)) {
            // Listeners are told before RemoveItem, so during this event the shelf still has the
            // old count. The slide towards the barrel is for tapped items; a dragged one is
            // already there.
            OnItemDropEvent.Invoke(item);
            if (!isMousePos) shelf->MoveItemAutoDrop(item->transform(), pos);
            shelf->RemoveItem(item->Data());
            // The shelf must let go of the cell, or it would still treat the model now in the
            // barrel as the one being carried.
            shelf->cathedCell.reset();
            PlayDropSound();
            return;
        }
    }
    // Reached when the cell has no model, when the ray misses the barrel and when the barrel
    // refuses the item; the counts are untouched in these cases.
    shelf->MoveCathedItemsBack();
}

void MergeSceneController::CharactersInventory_OnItemDrop(CharacterInventoryCell* cathedCell, glm::vec3 pos, bool isMousePos) {
    CharactersInventoryController* shelf = charactersInventory.Get();
    // In mythic mode the drop is left alone here: nothing is added to the barrel and nothing is
    // sent back.
    if (isMythicMode || !shelf) return;
    MergeCharacter* character = cathedCell ? cathedCell->Item() : nullptr;
    SelectedObjectHolder* barrel = character ? BarrelUnder(pos, isMousePos) : nullptr;
    if (barrel) {
        engine::DOKill(character->transform());
        if (barrel->AddCharacter(character)) {
            OnCharacterDropEvent.Invoke(character);
            if (!isMousePos) shelf->MoveItemAutoDrop(character->transform(), pos);
            shelf->RemoveItem(character->Data().get());
            shelf->ClearCathedItems();
            PlayDropSound();
            // The cell is reloaded last, once the character has left the shelf's data and is no
            // longer held as the caught one.
            shelf->Reload(cathedCell);
            return;
        }
    }
    shelf->MoveCathedItemsBack();
}

// --- shelves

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
    // The podium is taken down only when the mythic shelf was the one showing, so a switch between
    // items and characters skips this. The tabs stay locked until HidePodium calls back, which
    // keeps a second switch from starting in the middle of the animation.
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
    // The barrel is emptied first, through the UI controller, so that its create and cancel
    // buttons go away along with the contents.
    if (MergeSceneUIController* buttons = MergeSceneUIController::Instance()) buttons->OnCancelButtonClick(false);
    HideItemsInventory();
    HideCharactersInventory();
    ShowMythicalCharactersInventory();
    // Set before the early return below, so the shelf counts as showing even when there is no
    // podium to raise. In that case the tabs are not locked, as no callback would unlock them.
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
    // Loads after CancelUpgrade, so the shelf is filled from what the cancel leaves behind.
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
    // The screen is hidden before its contents are cleared, and the podium's character is hidden
    // before the characters are cleared. The mythic shelf is closed at the start and opened again
    // once the upgrade state is empty, then both character shelves load afresh.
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
        // The mode is set before the selection, since the mythic tab has to be present to be
        // selected.
        changeInventory->MythicMode();
        changeInventory->SelectMythicButton();
    }
}

// This and the helpers below accept a shelf that is not assigned, so their callers need no test of
// their own.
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
