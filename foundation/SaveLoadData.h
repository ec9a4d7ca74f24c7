#pragma once
#include "arena/PassiveBufsData.h"
#include "characters/CharactersData.h"
#include "characters/InventoryData.h"
#include "foundation/GameData.h"
#include "foundation/SettingsData.h"
#include "foundation/TimeData.h"
#include "foundation/ValuesData.h"
#include "progression/LeagueData.h"
#include "tutorial/FTUEData.h"

// The root of the save records, in their load order. Each record's stored key is its class name.
struct SaveLoadData {
    ::GameData GameData;
    ::SettingsData SettingsData;
    ::CharactersData CharactersData;
    ::InventoryData InventoryData;
    ::FTUEData FTUEData;
    ::ValuesData ValuesData;
    ::LeagueData LeagueData;
    ::PassiveBufsData PassiveData;
    ::TimeData TimeData;

    void Load();
};
