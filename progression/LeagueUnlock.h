#pragma once
#include "characters/InventoryItemData.h"
#include "foundation/DataHolderAssets.h"
#include "progression/LeagueValuesData.h"

// The item a league unlocks: the catalogue item of the first drop row that opens in exactly that
// league and names a kind; none when no such row exists.
const InventoryItemData* LeagueUnlock(const DataHolderAssets& balance, LeagueValuesData::LeagueEnum league);
