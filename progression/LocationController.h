#pragma once
#include <map>

#include "engine/routine/Routine.h"
#include "foundation/LevelsController.h"
#include "foundation/MonoSingleton.h"
#include "progression/LeagueValuesData.h"

// In a battle level: loads the current league's battle environment on top and bakes its walkable
// floor once, so the units can walk.
class LocationController : public MonoSingleton<LocationController> {
public:
    bool isLoadEnvironment = true;
    std::map<LeagueValuesData::LeagueEnum, LevelsController::LevelKeyData> locationData;
    // used for a league without an environment of its own
    LevelsController::LevelKeyData fallbackEnvironment = LevelsController::LevelKeyData::BattleEnvironment_1;

    // The floor has been baked; a battle starts its units only then.
    bool IsBaked() const { return isBaked_; }
    // The environment of a league.
    LevelsController::LevelKeyData EnvironmentFor(LeagueValuesData::LeagueEnum league) const;
    // The current league: the league controller's, or else the one the stored points reach.
    static LeagueValuesData::LeagueEnum CurrentLeague();

protected:
    void Start() override;

private:
    engine::Routine BakeWhenLoaded();
    bool isBaked_ = false;
};
