#include "edition/QaConsoleController.h"

#include <vector>

#include "arena/PassiveController.h"
#include "characters/CharacterGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "foundation/DataHolder.h"
#include "foundation/Extensions.h"
#include "foundation/GameC.h"
#include "foundation/GameEvent.h"
#include "foundation/SaveLoadSystem.h"
#include "services/GlobalDate.h"

namespace {

using LevelKey = LevelsController::LevelKeyData;

bool KeyWentDown(engine::KeyCode key) {
    const engine::Input* input = engine::Input::Current();
    return input && input->GetKeyDown(key);
}

void LoadLevel(LevelKey key) {
    if (GameC* game = GameC::Instance()) game->LoadLevel(key);
}

void EndLevel(bool playerWin) {
    if (GameC* game = GameC::Instance()) game->LevelEnd(playerWin);
}

}  // namespace

void QaConsoleController::Update() {
    if (content && KeyWentDown(engine::KeyCode::Z)) content->gameObject()->SetActive(true);
}

void QaConsoleController::OnEnable() { ShowUIButtonLabel(); }

void QaConsoleController::ShowUIButtonLabel() {
    if (text) text->text = GlobalDate::ShowUI ? "隐藏" : "显示";
}

bool QaConsoleController::GenerateRandomCharacter() {
    CharacterGenerator* generator = CharacterGenerator::Instance();
    if (!generator || !generator->characterGeneratorRule) {
        engine::Log::Warning("no character generator in this level: open the merge level to make characters");
        return false;
    }
    const std::vector<const InventoryItemData*> catalogue = DataHolder::Instance()->itemsData.AllItems();
    std::vector<const InventoryItemData*> items;
    for (int i = 0; i < 3; ++i) items.push_back(Extensions::GetRandom(catalogue));
    generator->GenerateEditorCharacter(items, {});
    return true;
}

void QaConsoleController::Generate1RandomCharacter() {
    if (!GenerateRandomCharacter()) return;
    engine::Log::Info("Generate 1 random character.");
}

void QaConsoleController::Generate10RandomCharacters() {
    for (int i = 0; i < 10; ++i)
        if (!GenerateRandomCharacter()) return;
    engine::Log::Info("Generate 10 random character.");
}

void QaConsoleController::Win() {
    EndLevel(true);
    engine::Log::Info("Win");
}

void QaConsoleController::Lose() {
    EndLevel(false);
    engine::Log::Info("Lose");
}

void QaConsoleController::LoadBattleScene() {
    LoadLevel(LevelKey::BattleLevel);
    engine::Log::Info("Load battle level");
}

void QaConsoleController::LoadMergeScene() {
    LoadLevel(LevelKey::MergeLevel);
    engine::Log::Info("Load merge level");
}

void QaConsoleController::OpenCharactersMergeInventory() {
    if (!KeyWentDown(engine::KeyCode::O)) return;
    SLS::Data().GameData.isFirstBattleEnd.SetValue(true);
    LoadLevel(LevelKey::MergeLevel);
    engine::Log::Info("Open character merge inventory");
}

void QaConsoleController::SkipTutorial() {
    SLS::Data().FTUEData.isMainTutorialEnd.SetValue(true);
    if (hideTutorialFingers) hideTutorialFingers();
    LoadLevel(LevelKey::MergeLevel);
    engine::Log::Info("Skip tutorial");
}

void QaConsoleController::AdddItemsToInventory() {
    InventoryData& inventory = SLS::Data().InventoryData;
    for (InventoryData::ItemIdentificatorCountStruct& stack : inventory.itemsInInventory) ++stack.itemCount;
    inventory.Save();
    engine::Log::Info("Add items");
}

// Saved at once, or the rating would be lost at the next start.
void QaConsoleController::AddArean() {
    Passive::PassiveController* passive = Passive::PassiveController::Instance();
    if (!passive) {
        engine::Log::Warning("no passive track in this run: no arena rating added");
        return;
    }
    passive->currentData.CurrentRating += 100;
    passive->currentData.Save();
}

void QaConsoleController::HideOrShowUI() {
    GlobalDate::ShowUI = !GlobalDate::ShowUI;
    if (OnShowUI) OnShowUI->RaiseFloat(GlobalDate::ShowUI ? 1.0f : 0.01f);
    ShowUIButtonLabel();
}
