#pragma once
#include "foundation/GameData.h"
#include "foundation/SettingsData.h"
#include "foundation/TimeData.h"
#include "foundation/ValuesData.h"

// The root of the save records, in their load order.
struct SaveLoadData {
    ::GameData GameData;
    ::SettingsData SettingsData;
    ::ValuesData ValuesData;
    ::TimeData TimeData;

    void Load();
};
