/*
 * Loads the records one after another, in the order the struct declares them.
 */
#include "foundation/SaveLoadData.h"

void SaveLoadData::Load() {
    GameData.Load();
    SettingsData.Load();
    CharactersData.Load();
    InventoryData.Load();
    FTUEData.Load();
    ValuesData.Load();
    LeagueData.Load();
    PassiveData.Load();
    TimeData.Load();
}
