#pragma once
#include "foundation/BaseSaveLoadData.h"
#include "foundation/StoredValue.h"

// The player's league points.
struct LeagueData : SaveRecord<LeagueData> {
    LeagueData() : SaveRecord("LeagueData") {}

    StoredValue<int> leagueValue{25, this};
    StoredValue<bool> isEndLeagueTutorial{false, this};  // the first league reward of the game has been given
    FIELDS(leagueValue, isEndLeagueTutorial)
};
