#pragma once
#include <string>

#include "foundation/BaseSaveLoadData.h"
#include "foundation/StoredValue.h"

// The player's name on the league board and the battle, arena and creation counters.
struct ValuesData : SaveRecord<ValuesData> {
    ValuesData() : SaveRecord("ValuesData") {}

    StoredValue<std::string> playerNickName{"你", this};
    StoredValue<int> battleWinCount{0, this};
    StoredValue<int> arenaBattleWinCount{0, this};
    StoredValue<int> allBattleCount{0, this};
    StoredValue<int> charactersCreateCount{0, this};
    StoredValue<bool> isShowRateUs{false, this};
    // -1 until the arena has computed the starting power
    StoredValue<float> playerStartPowerFromArena{-1.0f, this};

    FIELDS(playerNickName, battleWinCount, arenaBattleWinCount, allBattleCount, charactersCreateCount, isShowRateUs,
           playerStartPowerFromArena)
};
