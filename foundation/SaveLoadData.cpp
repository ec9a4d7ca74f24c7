#include "foundation/SaveLoadData.h"

void SaveLoadData::Load() {
    GameData.Load();
    SettingsData.Load();
    CharactersData.Load();
    InventoryData.Load();
    FTUEData.Load();
    ValuesData.Load();
    LeagueData.Load();
    TimeData.Load();
}
