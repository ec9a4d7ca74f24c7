#pragma once
#include "characters/CharactersData.h"
#include "characters/InventoryData.h"
#include "progression/LeagueData.h"
#include "tutorial/FTUEData.h"

// The save root's records of characters, inventory, league and tutorial, as SLS::Data() holds them.
namespace SavedRecords {

CharactersData& Characters();
InventoryData& Inventory();
LeagueData& League();
FTUEData& Tutorial();

}  // namespace SavedRecords
