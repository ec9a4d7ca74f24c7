#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/math/Color.h"

// The league table: sixteen rows in ladder order, and the league points of one battle.
struct LeagueValuesData {
    // Comparisons use these numbers, gaps included (Diamond3 is 43).
    enum class LeagueEnum : int {
        Bronze1 = 0, Bronze2 = 1, Bronze3 = 2,
        Silver1 = 10, Silver2 = 11, Silver3 = 12,
        Gold1 = 20, Gold2 = 21, Gold3 = 22,
        Platinum1 = 30, Platinum2 = 31, Platinum3 = 32,
        Diamond1 = 40, Diamond2 = 41, Diamond3 = 43,
        Mega1 = 50,
    };
    static constexpr int LeagueCount = 16;

    struct LeagueValuesDataSettings {
        LeagueEnum league = LeagueEnum::Bronze1;
        std::string leagueType;    // localisation key of the league's word
        std::string leagueNumber;  // "1", "2", "3"
        int needValuesToOpen = 0;  // league points at which the league is reached
        engine::Color leagueColor{1.0f, 1.0f, 1.0f, 1.0f};
        FIELDS(league, leagueType, leagueNumber, needValuesToOpen, leagueColor)

        // The localised league word, a blank and the number.
        std::string leagueName() const;
    };

    struct MinMaxPlayerLeagueDropCount {
        int minCount = 0;
        int maxCount = 0;
        float onLoseCoef = 0.0f;
        FIELDS(minCount, maxCount, onLoseCoef)
    };

    std::vector<LeagueValuesDataSettings> leagueSettings;
    MinMaxPlayerLeagueDropCount minMaxPlayerLeagueDropValue;
    FIELDS(leagueSettings, minMaxPlayerLeagueDropValue)

    // The first row of the league, or nullptr.
    const LeagueValuesDataSettings* GetCurLeague(LeagueEnum league) const;
    // The row after the league's first row; the row itself when it is the last; nullptr without a row.
    const LeagueValuesDataSettings* GetNextLeague(LeagueEnum league) const;
};
