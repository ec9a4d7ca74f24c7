#pragma once
#include <string>

#include "foundation/SoundController.h"
#include "progression/LeagueValuesData.h"

// What the merge scene asks of the rest of the game, each answered safely when that part is
// not in the run (a test scene, or a save that is not loaded yet).
namespace ShelfServices {

// the main tutorial has ended
bool IsMainTutorialEnd();
// a rewarded advertisement can open at the position (the readiness is reported)
bool IsAdReady(const std::string& position);
// the current league, from the league controller, else from the stored points
LeagueValuesData::LeagueEnum CurrentLeague();
bool IsSnappingInInventory();
bool IsEnableMythicUpgrades();
void PlaySound(SoundController::SoundKey key);

}  // namespace ShelfServices
