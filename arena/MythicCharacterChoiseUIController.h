#pragma once
#include <vector>

#include "arena/ArenaChoiceCharacterCell.h"
#include "battle/CharacterChoiceUIController.h"

// The arena battle's army choice: the ordinary choice screen against the opponent picked on the
// arena panel, shown at once and unweakened. Only Epic-or-better characters fight (the others'
// cards are locked) and chosen fighters and enemies appear as portrait slots, not on stands.
class MythicCharacterChoiseUIController : public CharacterChoiceUIController {
public:
    std::vector<engine::Ref<ArenaChoiceCharacterCell>> playerCell;  // at least three
    std::vector<engine::Ref<ArenaChoiceCharacterCell>> enemyCell;   // as many as the largest arena army
    std::vector<bool> playerChosenList;                             // one per fighter: the slot is taken

    MythicCharacterChoiseUIController() { enemySearchTime = 0.0f; }

    // Epic or better may fight in the arena.
    static bool MayFight(const BattleCharacterData& record);

protected:
    int FightersCount() const override;
    Records MakeEnemyArmy(int count) override;
    void PrepareStage() override;
    void PrepareEnemy(BattleCharacterData& enemy) override;
    void ShowEnemyPortrait(int index, const BattleCharacterData& enemy, const std::shared_ptr<engine::RenderTexture>& texture) override;
    void OnCardDealt(CharacterUIPrefab& card) override;
    int FreeSlot() const override;
    void PutOnSlot(int slot, CharacterUIPrefab& card) override;
    void TakeOffSlot(int slot, CharacterUIPrefab& card) override;
    void ReportFight() override;
    void ClearStage() override;
    void OnAllArmySelectEffect() override {}
};
