#pragma once
#include "engine/routine/Routine.h"
#include "foundation/MonoSingleton.h"
#include "progression/LeagueValuesData.h"

// Turns the stored league points into the current league and remembers the league before the last recalculation.
class LeagueController : public MonoSingleton<LeagueController> {
public:
    LeagueValuesData::LeagueEnum curLeagueValueEnum = LeagueValuesData::LeagueEnum::Bronze1;
    LeagueValuesData::LeagueEnum prewLeagueValueEnum = LeagueValuesData::LeagueEnum::Bronze1;

    // The stored league points.
    int GetCurLeagueValue() const;
    // Stores and saves the points, then recalculates the league.
    void SetCurLeagueValue(int value);
    // Stores and saves the points without recalculating.
    void SetCurLeagueValueNoCalcilateLeague(int value);
    // The current league becomes that of the last row whose threshold the points reach.
    void CalculateLeagueEnum();

    // The league everything reads: the main scene's controller's, or, without one, the league that
    // the stored points reach in the table (the first one before the save records are loaded).
    static LeagueValuesData::LeagueEnum CurrentLeague(const LeagueValuesData& table);

    // The league of the last row whose threshold is at or below the points; current when no row qualifies.
    static LeagueValuesData::LeagueEnum LeagueForPoints(const LeagueValuesData& table, int points,
                                                        LeagueValuesData::LeagueEnum current);

protected:
    void Start() override;

private:
    engine::Routine RecalculateLater();
};
