/*
 * Fills in the steps of the ordinary choice screen for the arena, with portrait cells in place of
 * stands. The enemy army is copied from the picked opponent, and playerChosenList records which
 * fighter slots are taken. FreeSlot searches that list, while PutOnSlot and TakeOffSlot keep it in
 * step with the cells. PrepareStage has to size the list before these three are used.
 */
#include "arena/MythicCharacterChoiseUIController.h"

#include <algorithm>

#include "arena/ArenaBattleSceneUIController.h"
#include "arena/RaidsDataHolder.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/SaveLoadSystem.h"
#include "services/NativeAdManger.h"

namespace {

using RarityEnum = RarityData::RarityEnum;

void ShowCells(const std::vector<engine::Ref<ArenaChoiceCharacterCell>>& cells, bool shown) {
    for (const auto& cell : cells)
        if (cell) cell->gameObject()->SetActive(shown);
}

}  // namespace

// Strictly above Rare, so Rare itself is refused. FightersCount applies the same limit to the
// saved rarity numbers, and the two must change together.
bool MythicCharacterChoiseUIController::MayFight(const BattleCharacterData& record) {
    return static_cast<int>(record.rarity.rarity) > static_cast<int>(RarityEnum::Rare);
}

int MythicCharacterChoiseUIController::FightersCount() const {
    if (!SLS::Ready()) return 0;
    const SaveLoadData& save = SLS::Data();
    int strong = 0;
    for (const auto* list : {&save.CharactersData.characters, &save.InventoryData.selectedCharacters})
        for (const CharacterSaveData& saved : *list) strong += saved.characterRarity > static_cast<int>(RarityEnum::Rare) ? 1 : 0;
    // Two strong characters in the collection and two in the barrel make 4, cut to 3. The cell
    // count is a limit too, because each fighter needs a cell of its own.
    return std::min({3, strong, static_cast<int>(playerCell.size())});
}

// The requested count is ignored: the army is as large as the picked opponent's. Without a pick it
// is empty and an error is logged.
CharacterChoiceUIController::Records MythicCharacterChoiseUIController::MakeEnemyArmy(int) {
    Records army;
    const RaidsDataHolder* holder = RaidsDataHolder::Instance();
    const Raids::RaidCellData* picked = holder ? holder->RaidCellData() : nullptr;
    if (!picked) {
        engine::Log::Error("the arena battle opened without a picked opponent: there is no one to fight");
        return army;
    }
    // Each record is copied into a new object, so PrepareEnemy recalculates the battle's own
    // record and not the one held in the pick.
    for (const BattleCharacterData& record : picked->raidData.battleCharacterData)
        army.push_back(std::make_shared<BattleCharacterData>(record));
    return army;
}

void MythicCharacterChoiseUIController::PrepareStage() {
    // Starts every slot as free, dropping choices left from an earlier use of the stage.
    playerChosenList.assign(static_cast<std::size_t>(charactersCount), false);
    ShowCells(enemyCell, false);
    ShowCells(playerCell, false);
    // All cells were hidden just above, so only the first charactersCount come back, emptied. They
    // are indexed without a check, so the count must not exceed the size of playerCell.
    for (int i = 0; i < charactersCount; ++i) {
        playerCell[static_cast<std::size_t>(i)]->gameObject()->SetActive(true);
        playerCell[static_cast<std::size_t>(i)]->ClearCharacter();
    }
    const RaidsDataHolder* holder = RaidsDataHolder::Instance();
    const Raids::RaidCellData* picked = holder ? holder->RaidCellData() : nullptr;
    if (auto* arenaHud = dynamic_cast<ArenaBattleSceneUIController*>(hud.Get()))
        arenaHud->ShowNickname(picked ? picked->raidData.nickname : "");
}

void MythicCharacterChoiseUIController::PrepareEnemy(BattleCharacterData& enemy) { enemy.FullCalculatePower(); }

void MythicCharacterChoiseUIController::ShowEnemyPortrait(int index, const BattleCharacterData& enemy,
                                                         const std::shared_ptr<engine::RenderTexture>& texture) {
    // An enemy without a cell gets no portrait but stays in the army. The index must not be
    // negative.
    if (index >= static_cast<int>(enemyCell.size()) || !enemyCell[static_cast<std::size_t>(index)]) return;
    ArenaChoiceCharacterCell* cell = enemyCell[static_cast<std::size_t>(index)].Get();
    cell->gameObject()->SetActive(true);
    cell->Setup(enemy, texture);
}

void MythicCharacterChoiseUIController::OnCardDealt(CharacterUIPrefab& card) {
    // Locked as the card is dealt, before the player can choose it.
    if (card.data && !MayFight(*card.data)) card.PermanentBlock();
}

// The lowest free slot, so a gap left by a removed fighter is filled first: taken, free, taken
// gives 1. With all slots taken, or none at all, it gives -1.
int MythicCharacterChoiseUIController::FreeSlot() const {
    for (std::size_t i = 0; i < playerChosenList.size(); ++i)
        if (!playerChosenList[i]) return static_cast<int>(i);
    return -1;
}

void MythicCharacterChoiseUIController::PutOnSlot(int slot, CharacterUIPrefab& card) {
    // Marked as taken even when the cell is missing, since the list and not the portrait decides
    // what is free. The slot must be a valid index, not the -1 of FreeSlot, and the card must have
    // data.
    playerChosenList[static_cast<std::size_t>(slot)] = true;
    if (ArenaChoiceCharacterCell* cell = playerCell[static_cast<std::size_t>(slot)].Get()) cell->Setup(*card.data, card.texture);
}

void MythicCharacterChoiseUIController::TakeOffSlot(int slot, CharacterUIPrefab& card) {
    playerChosenList[static_cast<std::size_t>(slot)] = false;
    if (ArenaChoiceCharacterCell* cell = playerCell[static_cast<std::size_t>(slot)].Get()) cell->ClearCharacter();
    // Lifts the card's block so the character can be chosen again.
    card.Block(false);
}

void MythicCharacterChoiseUIController::ReportFight() {
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->StartArenaBattle();
}

void MythicCharacterChoiseUIController::ClearStage() {
    ShowCells(playerCell, false);
    ShowCells(enemyCell, false);
}
