/*
 * Ends an arena battle by handing both armies to the result screens and by adding a win to the
 * saved counters and the rating. The points come from the opponent held by RaidsDataHolder, so
 * that pick must still be in place when the result is counted.
 */
#include "arena/MythicBattleLevelController.h"

#include "arena/ArenaResultUI.h"
#include "arena/PassiveController.h"
#include "arena/RaidsDataHolder.h"
#include "battle/CharacterChoiceUIController.h"
#include "battle/UltimateUI.h"
#include "foundation/GameC.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "services/NativeAdManger.h"

int MythicBattleLevelController::OpponentReward() {
    const RaidsDataHolder* holder = RaidsDataHolder::Instance();
    const Raids::RaidCellData* picked = holder ? holder->RaidCellData() : nullptr;
    return picked ? picked->raidData.reward : 0;
}

// Both result screens receive the armies and portraits, but only the one matching the outcome is
// shown. The data goes in before Show, so the screen opens already filled. LevelEnd is reported
// even when there is no menu.
void MythicBattleLevelController::ShowEndScreens(bool won) {
    MenuUI* menu = MenuUI::Instance();
    std::vector<engine::Ref<CharacterUIPrefab>> cards;
    if (ultimateUI) cards = ultimateUI->selectedCharactersUI;
    std::vector<std::shared_ptr<engine::RenderTexture>> enemyPortraits;
    if (characterChoiceUIController) enemyPortraits = characterChoiceUIController->selectedEnemyArmyTextures;
    if (menu && menu->arenaWinUI) menu->arenaWinUI->SetData(playerStartArmy, cards, enemyStartArmy, enemyPortraits);
    if (menu && menu->arenaLoseUI) menu->arenaLoseUI->SetData(playerStartArmy, cards, enemyStartArmy, enemyPortraits);
    if (GameC* game = GameC::Instance()) game->LevelEnd(won);
    if (!menu) return;
    if (won && menu->arenaWinUI)
        menu->arenaWinUI->Show();
    else if (!won && menu->arenaLoseUI)
        menu->arenaLoseUI->Show();
}

// A win raises the win count and the total, a defeat only the total. With a rating of 120 and an
// opponent worth 15, a win saves 135. Without a PassiveController the win is still counted, but
// the rating stays as it was.
void MythicBattleLevelController::CountResult(bool won) {
    ValuesData& values = SLS::Data().ValuesData;
    if (won) {
        values.arenaBattleWinCount.SetValue(values.arenaBattleWinCount.Value() + 1);
        if (Passive::PassiveController* passive = Passive::PassiveController::Instance()) {
            passive->currentData.CurrentRating += OpponentReward();
            passive->currentData.Save();
        }
    }
    values.allBattleCount.SetValue(values.allBattleCount.Value() + 1);
    values.Save();
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->ArenaBattleResult(won);
    // Everything below is the winner's sound; the counters and the report above are for both
    // outcomes.
    if (!won) return;
    if (SoundController* sound = SoundController::Instance()) {
        sound->PlaySingleSound(SoundController::SoundKey::OnWinUIShowJingle);
        sound->PlaySingleSound(SoundController::SoundKey::OnWinUIShowApplaunse);
    }
}
