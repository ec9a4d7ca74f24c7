#pragma once
#include <vector>

#include "characters/ItemType.h"
#include "engine/json/Fields.h"
#include "progression/LeagueValuesData.h"

// The items battles drop, each from its league on; it also gates the bodies of generated enemies.
struct RewardDropTable {
    struct DropItemBattleCount {
        ItemType dropItem = ItemType::None;
        LeagueValuesData::LeagueEnum openInLeague = LeagueValuesData::LeagueEnum::Bronze1;
        FIELDS(dropItem, openInLeague)
    };

    std::vector<DropItemBattleCount> dropTable;
    FIELDS(dropTable)

    // The first row of a kind, or nullptr.
    const DropItemBattleCount* GetRow(ItemType type) const {
        for (const DropItemBattleCount& row : dropTable) {
            if (row.dropItem == type) return &row;
        }
        return nullptr;
    }
};
