/*
 * Saves league points and derives the league from them; a change of points goes through the save
 * record first, and the recalculation then reads the stored value back.
 */
#include "progression/LeagueController.h"

#include "foundation/SaveLoadSystem.h"
#include "engine/routine/Routine.h"
#include "foundation/DataHolder.h"

int LeagueController::GetCurLeagueValue() const { return SLS::Data().LeagueData.leagueValue.Value(); }

void LeagueController::SetCurLeagueValue(int value) {
    SetCurLeagueValueNoCalcilateLeague(value);
    CalculateLeagueEnum();
}

void LeagueController::SetCurLeagueValueNoCalcilateLeague(int value) {
    LeagueData& league = SLS::Data().LeagueData;
    league.leagueValue.SetValue(value);
    league.Save();
}

void LeagueController::CalculateLeagueEnum() {
    prewLeagueValueEnum = curLeagueValueEnum;
    curLeagueValueEnum =
        LeagueForPoints(DataHolder::Instance()->leagueValuesData, GetCurLeagueValue(), curLeagueValueEnum);
}

LeagueValuesData::LeagueEnum LeagueController::CurrentLeague(const LeagueValuesData& table) {
    if (const LeagueController* controller = Instance()) return controller->curLeagueValueEnum;
    if (!SLS::Ready()) return LeagueValuesData::LeagueEnum::Bronze1;
    return LeagueForPoints(table, SLS::Data().LeagueData.leagueValue.Value(), LeagueValuesData::LeagueEnum::Bronze1);
}

LeagueValuesData::LeagueEnum LeagueController::LeagueForPoints(const LeagueValuesData& table, int points,
                                                               LeagueValuesData::LeagueEnum current) {
    LeagueValuesData::LeagueEnum league = current;
    // The walk doesn't stop at the first match, so the highest reached league wins only if the
    // rows stand in ascending threshold order. With thresholds 0, 50 and 100, 70 points match the
    // first two rows and end on the second.
    for (const auto& row : table.leagueSettings) {
        if (row.needValuesToOpen <= points) league = row.league;
    }
    return league;
}

void LeagueController::Start() {
    SetCurLeagueValue(GetCurLeagueValue());
    StartRoutine(RecalculateLater());
}

engine::Routine LeagueController::RecalculateLater() {
    // This second pass also copies the current league into prewLeagueValueEnum, so while points
    // and table stay unchanged both fields agree after one second.
    co_await engine::WaitForSeconds(1.0f);
    CalculateLeagueEnum();
}
