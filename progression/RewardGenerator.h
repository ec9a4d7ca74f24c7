#pragma once
#include <vector>

#include "characters/InventoryItemData.h"
#include "foundation/DataHolderAssets.h"
#include "foundation/MonoSingleton.h"
#include "progression/RewardDropTable.h"
#include "services/ItemsDropSettings.h"

// Decides what a battle gives: items drawn from the drop table and booked into the saved inventory,
// and the league points of the result.
class RewardGenerator : public MonoSingleton<RewardGenerator> {
public:
    using ItemsDropSettings = ::ItemsDropSettings;
    using DropItemBattleCount = RewardDropTable::DropItemBattleCount;
    using LeagueEnum = LeagueValuesData::LeagueEnum;

    // the count that asks for a whole battle reward: random draws plus the current league's new items
    static constexpr int BattleRewardCount = -1;
    // what the very first battle result of a save earns, won or lost
    static constexpr int FirstBattleLeaguePoints = 15;
    // the source and way under which analytics and statistics hear of battle rewards
    static constexpr int BattleRewardSource = 1;

    // the lottery of one item draw: one entry per ticket; empty outside a call
    std::vector<DropItemBattleCount> randomedList;
    // the assets read; DataHolder's when unset
    const DataHolderAssets* assets = nullptr;

    // `count` draws, or BattleRewardCount for a battle reward, which adds the new items of every
    // league after `previousLeague` up to the current one (a win may pass a league); the items are
    // in the saved inventory on return.
    std::vector<const InventoryItemData*> GenerateItemsReward(int count);
    std::vector<const InventoryItemData*> GenerateItemsReward(int count, LeagueEnum previousLeague);
    // The league points of one battle; the two powers do not change them.
    float GenerateLeagueReward(float playerPower, float enemyPower, bool isWin);

    // The tickets of the unlocked rows, newest unlocks (the table's last rows) first.
    static std::vector<DropItemBattleCount> Lottery(const RewardDropTable& table, LeagueEnum league,
                                                    const ItemsDropSettings& settings);
    // A loss's points kept within one point above the league's threshold; a loss never adds points.
    static int ClampLoss(int points, int threshold, int storedPoints);

private:
    const DataHolderAssets& Assets() const;
    LeagueEnum CurrentLeague() const;
    // the items of the rows opening after `from` up to `league`, not yet marked opened; none in the first league
    std::vector<const InventoryItemData*> NewLeagueItems(LeagueEnum from, LeagueEnum league) const;
    static void BookIntoInventory(const std::vector<const InventoryItemData*>& items);
};
