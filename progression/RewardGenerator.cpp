/*
 * Decides what a battle pays out: items through a weighted lottery plus league unlocks, and league
 * points. GenerateItemsReward builds the tickets, draws from them, adds the unlocks for a battle
 * reward, and books everything into the saved inventory. GenerateLeagueReward only returns the
 * points and leaves adding them to the caller. Both read the current league at the time of the
 * call, so the order in which a caller stores points and asks for items matters.
 */
#include "progression/RewardGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "progression/LeagueController.h"
#include "services/AnalyticsHelper.h"
#include "services/NativeAdManger.h"
#include "services/RemoteConfigData.h"

// An assigned assets object takes precedence over the global DataHolder, which must exist
// otherwise.
const DataHolderAssets& RewardGenerator::Assets() const { return assets ? *assets : *DataHolder::Instance(); }

RewardGenerator::LeagueEnum RewardGenerator::CurrentLeague() const {
    return LeagueController::CurrentLeague(Assets().leagueValuesData);
}

// Each eligible row gets as many tickets as its weight in hundredths, rounded up. The walk runs
// from the table's end, so later rows weigh most. With a start of 0.5, a minimum of 0.25 and a
// step of 0.125, the rows get 50, 38, 25 and 25 tickets.
std::vector<RewardGenerator::DropItemBattleCount> RewardGenerator::Lottery(const RewardDropTable& table,
                                                                           LeagueEnum league,
                                                                           const ItemsDropSettings& settings) {
    std::vector<DropItemBattleCount> tickets;
    float coef = settings.newItemDropCoef;
    for (auto row = table.dropTable.rbegin(); row != table.dropTable.rend(); ++row) {
        // A row that is still locked is skipped before the weight drops, so the last open row gets
        // the full starting weight.
        if (static_cast<int>(row->openInLeague) > static_cast<int>(league)) continue;
        const float count = std::ceil(coef * 100.0f);
        if (count > 0.0f) tickets.insert(tickets.end(), static_cast<size_t>(count), *row);
        if (coef > settings.minDropCoef) coef -= settings.dropCoefChangePerStep;
        // The weight never stays below one step, so with a positive step even the oldest rows keep
        // some tickets.
        if (coef < settings.dropCoefChangePerStep) coef = settings.dropCoefChangePerStep;
    }
    return tickets;
}

// Collects the items of leagues above the starting one up to the current one, leaving out those
// already opened.
std::vector<const InventoryItemData*> RewardGenerator::NewLeagueItems(LeagueEnum from, LeagueEnum league) const {
    std::vector<const InventoryItemData*> items;
    if (league == LeagueEnum::Bronze1) return items;
    const DataHolderAssets& balance = Assets();
    const std::vector<int>& opened = SLS::Data().InventoryData.openedItems;
    // the league itself, and every league a win jumped over on the way
    const int lowest = std::min(static_cast<int>(from) + 1, static_cast<int>(league));
    for (const DropItemBattleCount& row : balance.rewardDropTable.dropTable) {
        const int opens = static_cast<int>(row.openInLeague);
        if (opens < lowest || opens > static_cast<int>(league)) continue;
        const InventoryItemData* item = balance.itemsData.GetItemByType(row.dropItem);
        if (!item) continue;
        if (std::find(opened.begin(), opened.end(), item->uniqueItemIdentificator) != opened.end()) continue;
        AnalyticsHelper::Component_Unlocked(*item);
        items.push_back(item);
    }
    return items;
}

// Expects no null entries. An item won twice raises its owned count twice, but appears just once
// in the last-added list, with a count of 1.
void RewardGenerator::BookIntoInventory(const std::vector<const InventoryItemData*>& items) {
    InventoryData& inventory = SLS::Data().InventoryData;
    NativeAdManger* statistics = NativeAdManger::Instance();
    for (const InventoryItemData* item : items) {
        AnalyticsHelper::Component_Get(BattleRewardSource, *item);
        if (statistics) statistics->GetComponents(item->itemName(), BattleRewardSource);
        const int id = item->uniqueItemIdentificator;
        const auto hasId = [id](const InventoryData::ItemIdentificatorCountStruct& entry) {
            return entry.itemIdentificator == id;
        };
        auto owned = std::find_if(inventory.itemsInInventory.begin(), inventory.itemsInInventory.end(), hasId);
        if (owned != inventory.itemsInInventory.end()) {
            ++owned->itemCount;
        } else {
            inventory.itemsInInventory.emplace_back(id, 1);
        }
        auto& lastAdded = inventory.lastAddedItemsToInventory;
        if (std::none_of(lastAdded.begin(), lastAdded.end(), hasId)) lastAdded.emplace_back(id, 1);
    }
    // One save after the loop covers the whole batch.
    inventory.Save();
}

std::vector<const InventoryItemData*> RewardGenerator::GenerateItemsReward(int count) {
    const LeagueEnum league = CurrentLeague();
    // Passing the number just below the current league limits the unlocks to that league: Silver1
    // (10) passes 9, which gives a lower bound of 10. The 9 names no league and serves only as a
    // number. Bronze1 passes itself, as nothing lies below it.
    return GenerateItemsReward(count, league == LeagueEnum::Bronze1 ? league : static_cast<LeagueEnum>(static_cast<int>(league) - 1));
}

std::vector<const InventoryItemData*> RewardGenerator::GenerateItemsReward(int count, LeagueEnum previousLeague) {
    const DataHolderAssets& balance = Assets();
    const RemoteConfigData& tunables = *RemoteConfigData::Instance();
    const LeagueEnum league = CurrentLeague();
    randomedList = Lottery(balance.rewardDropTable, league, tunables.newItemsDropCoef);

    // BattleRewardCount is a marker, not an amount: it makes the number of draws random and turns
    // on the league unlocks. Other counts are used as they are.
    const bool battleReward = count == BattleRewardCount;
    const int draws = battleReward ? engine::Random::Range(tunables.minMaxPlayerDropCount.minCount,
                                                           tunables.minMaxPlayerDropCount.maxCount)
                                   : count;
    std::vector<const InventoryItemData*> items;
    for (int i = 0; i < draws; ++i) {
        // Drawing does not remove the ticket, so the same item can come up more than once.
        const DropItemBattleCount row = engine::Random::Pick(randomedList);
        const InventoryItemData* item = balance.itemsData.GetItemByType(row.dropItem);
        // an empty lottery or a kind missing from the catalogue gives nothing rather than a broken item
        if (!item) {
            engine::Log::Warning("RewardGenerator: no catalogue item to drop for " + ItemTypeName(row.dropItem));
            continue;
        }
        items.push_back(item);
    }
    randomedList.clear();

    // Unlocks come on top of the draws and do not use any of them up.
    if (battleReward) {
        const std::vector<const InventoryItemData*> unlocked = NewLeagueItems(previousLeague, league);
        items.insert(items.end(), unlocked.begin(), unlocked.end());
    }
    BookIntoInventory(items);
    return items;
}

// Limits a loss so that the player stays one point above the threshold. With a threshold of 100
// and 130 points stored, the floor is -29, so a loss of 50 becomes 29 and leaves 101.
int RewardGenerator::ClampLoss(int points, int threshold, int storedPoints) {
    const int floor = threshold - storedPoints + 1;
    // at or under the threshold (a league stale after a change of thresholds) the floor is above 0
    return std::min(std::max(points, floor), 0);
}

// Ignores both power values. A win returns the drawn number, while a loss negates and scales it,
// then limits it to the current league.
float RewardGenerator::GenerateLeagueReward(float /*playerPower*/, float /*enemyPower*/, bool isWin) {
    const LeagueValuesData& leagues = Assets().leagueValuesData;
    const LeagueValuesData::MinMaxPlayerLeagueDropCount& range = leagues.minMaxPlayerLeagueDropValue;
    const int drawn = engine::Random::Range(range.minCount, range.maxCount);
    int points = drawn;
    if (!isWin) {
        // A coefficient of zero or less counts as 1, so the full drawn number is lost.
        const float coef = range.onLoseCoef > 0.0f ? range.onLoseCoef : 1.0f;
        // halves go to the even neighbour: -2.5 gives -2
        points = static_cast<int>(std::nearbyint(-static_cast<float>(drawn) * coef));
        const int stored = SLS::Data().LeagueData.leagueValue.Value();
        if (const auto* row = leagues.GetCurLeague(CurrentLeague())) {
            points = ClampLoss(points, row->needValuesToOpen, stored);
        } else {
            // without the league's row there is no floor, but a loss still never adds points
            engine::Log::Warning("RewardGenerator: the current league has no row; the loss is not floored");
            points = std::min(points, 0);
        }
    }
    LeagueData& league = SLS::Data().LeagueData;
    // The first battle pays a fixed amount, whether won or lost, which replaces the result worked
    // out above. The flag is saved right away so that this happens once.
    if (!league.isEndLeagueTutorial.Value()) {
        league.isEndLeagueTutorial.SetValue(true);
        league.Save();
        points = FirstBattleLeaguePoints;
    }
    return static_cast<float>(points);
}
