/*
 * Forwards questions and sound requests to game singletons and the save, keeping no state of its
 * own. Save values are read only after SLS::Ready() has said yes.
 */
#include "merge/ShelfServices.h"

#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "progression/LeagueController.h"
#include "services/NativeAdManger.h"
#include "services/RemoteConfigData.h"

namespace ShelfServices {

// An unloaded save counts as a tutorial still running.
bool IsMainTutorialEnd() { return SLS::Ready() && SLS::Data().FTUEData.isMainTutorialEnd.Value(); }

bool IsAdReady(const std::string& position) { return NativeAdManger::Instance()->IsAdReady(position, true); }

// With neither a controller nor a loaded save, the lookup runs with 0 points and Bronze1 as its
// last argument.
LeagueValuesData::LeagueEnum CurrentLeague() {
    if (LeagueController* league = LeagueController::Instance()) return league->curLeagueValueEnum;
    const int points = SLS::Ready() ? SLS::Data().LeagueData.leagueValue.Value() : 0;
    return LeagueController::LeagueForPoints(DataHolder::Instance()->leagueValuesData, points,
                                             LeagueValuesData::LeagueEnum::Bronze1);
}

bool IsSnappingInInventory() { return RemoteConfigData::Instance()->isEnableSnappingInInventory; }

bool IsEnableMythicUpgrades() { return RemoteConfigData::Instance()->isEnableMythicUpgrades; }

void PlaySound(SoundController::SoundKey key) {
    SoundController::PlayOnce(key);
}

}  // namespace ShelfServices
