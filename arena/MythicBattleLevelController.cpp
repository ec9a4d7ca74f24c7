#include "arena/MythicBattleLevelController.h"

#include "arena/ArenaResultUI.h"
#include "arena/PassiveController.h"
#include "arena/RaidsDataHolder.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "services/NativeAdManger.h"

int MythicBattleLevelController::OpponentReward() {
    const RaidsDataHolder* holder = RaidsDataHolder::Instance();
    const Raids::RaidCellData* picked = holder ? holder->RaidCellData() : nullptr;
    return picked ? picked->raidData.reward : 0;
}

BattleLevelController::EndScreens MythicBattleLevelController::ResultScreens(MenuUI& menu) const {
    return {menu.arenaWinUI.Get(), menu.arenaLoseUI.Get()};
}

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
    if (!won) return;
    if (SoundController* sound = SoundController::Instance()) {
        sound->PlaySingleSound(SoundController::SoundKey::OnWinUIShowJingle);
        sound->PlaySingleSound(SoundController::SoundKey::OnWinUIShowApplaunse);
    }
}
