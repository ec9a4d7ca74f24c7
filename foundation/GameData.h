#pragma once
#include "foundation/BaseSaveLoadData.h"
#include "foundation/StoredValue.h"

// Level shown on the level label, coin balance, and whether the first battle has ended.
struct GameData : SaveRecord<GameData> {
    GameData() : SaveRecord("GameData") {}

    StoredValue<int> Level{1, this};
    StoredValue<int> Coins{0, this};
    StoredValue<bool> isFirstBattleEnd{false, this};

    FIELDS(Level, Coins, isFirstBattleEnd)
};
