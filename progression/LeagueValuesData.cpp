/*
 * Looks leagues up by a linear scan of the table and builds their display names, localised anew on
 * each call.
 */
#include "progression/LeagueValuesData.h"

#include "characters/ILocalizedTexts.h"

std::string LeagueValuesData::LeagueValuesDataSettings::leagueName() const {
    return LocalizedTexts().GetText(leagueType) + " " + leagueNumber;
}

const LeagueValuesData::LeagueValuesDataSettings* LeagueValuesData::GetCurLeague(LeagueEnum league) const {
    for (const LeagueValuesDataSettings& row : leagueSettings) {
        if (row.league == league) return &row;
    }
    return nullptr;
}

// The step goes by table position, not by enum number, so the gaps do not matter: Diamond2 (41)
// leads to Diamond3 (43).
const LeagueValuesData::LeagueValuesDataSettings* LeagueValuesData::GetNextLeague(LeagueEnum league) const {
    for (size_t i = 0; i < leagueSettings.size(); ++i) {
        if (leagueSettings[i].league != league) continue;
        return i + 1 < leagueSettings.size() ? &leagueSettings[i + 1] : &leagueSettings[i];
    }
    return nullptr;
}
