/*
 * Scans the drop table in order and returns the catalogue's answer for the first match, without
 * trying later rows.
 */
#include "progression/LeagueUnlock.h"

const InventoryItemData* LeagueUnlock(const DataHolderAssets& balance, LeagueValuesData::LeagueEnum league) {
    for (const auto& row : balance.rewardDropTable.dropTable)
        if (row.openInLeague == league && row.dropItem != ItemType::None) return balance.itemsData.GetItemByType(row.dropItem);
    return nullptr;
}
