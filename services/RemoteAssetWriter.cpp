/*
 * Copies chosen parts of remote JSON into live balance assets. Both functions parse into a local
 * record first and touch the asset only once that succeeds, so a bad text cannot leave it half
 * written.
 */
#include "services/RemoteAssetWriter.h"

#include "characters/InventoryItemData.h"
#include "progression/LeagueValuesData.h"

namespace RemoteAssetWriter {

bool CopyLeagues(std::string_view text, LeagueValuesData& asset, bool withNames, std::string_view clearLog) {
    LeagueValuesData parsed;
    if (!ParseFresh(text, parsed, "league values")) return false;
    asset.minMaxPlayerLeagueDropValue = parsed.minMaxPlayerLeagueDropValue;
    asset.leagueSettings.clear();
    if (!clearLog.empty()) engine::Log::Error(clearLog);
    for (const LeagueValuesData::LeagueValuesDataSettings& row : parsed.leagueSettings) {
        LeagueValuesData::LeagueValuesDataSettings added;
        added.league = row.league;
        added.needValuesToOpen = row.needValuesToOpen;
        added.leagueColor = row.leagueColor;
        if (withNames) {
            // Without names the new rows keep the record's default number and type. The asset's
            // former ones are not carried over, because its rows were cleared above.
            added.leagueNumber = row.leagueNumber;
            added.leagueType = row.leagueType;
        }
        asset.leagueSettings.push_back(std::move(added));
    }
    return true;
}

// A stat absent from the text arrives as the record's default and overwrites the item's current
// value, so the text should carry all seven.
bool CopyItemStats(std::string_view text, InventoryItemData& item, std::string_view what) {
    InventoryItemData parsed;
    if (!ParseFresh(text, parsed, what)) return false;
    item.hp = parsed.hp;
    item.damage = parsed.damage;
    item.cooldown = parsed.cooldown;
    item.moveSpeed = parsed.moveSpeed;
    item.criticalChance = parsed.criticalChance;
    item.criticalDamageCoef = parsed.criticalDamageCoef;
    item.ultimateCooldown = parsed.ultimateCooldown;
    return true;
}

}  // namespace RemoteAssetWriter
