#include "foundation/SaveLoadData.h"

void SaveLoadData::Load() {
    GameData.Load();
    SettingsData.Load();
    ValuesData.Load();
    TimeData.Load();
}
