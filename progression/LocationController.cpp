/*
 * Picks the battle environment for the current league, asks the levels controller to load it, and
 * bakes the navigation floor. Start launches the bake routine whether or not it requested an
 * environment itself. IsBaked turns true once that routine has finished.
 */
#include "progression/LocationController.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshSurface.h"
#include "foundation/DataHolder.h"
#include "progression/LeagueController.h"

LevelsController::LevelKeyData LocationController::EnvironmentFor(LeagueValuesData::LeagueEnum league) const {
    const auto it = locationData.find(league);
    return it == locationData.end() ? fallbackEnvironment : it->second;
}

// Needs an existing DataHolder, as the instance is used without a check.
LeagueValuesData::LeagueEnum LocationController::CurrentLeague() {
    return LeagueController::CurrentLeague(DataHolder::Instance()->leagueValuesData);
}

void LocationController::Start() {
    if (isLoadEnvironment) {
        if (LevelsController* levels = LevelsController::Instance())
            levels->LoadEnvironment(EnvironmentFor(CurrentLeague()));
        else
            engine::Log::Warning("No levels controller: the battle environment is not loaded");
    }
    StartRoutine(BakeWhenLoaded());
}

// Looks for a surface once per frame, so the environment may arrive later than Start. A failed
// bake is logged and still raises the flag, so code waiting on IsBaked goes on.
engine::Routine LocationController::BakeWhenLoaded() {
    engine::NavMeshSurface* surface = nullptr;
    while (!(surface = engine::FindObjectOfType<engine::NavMeshSurface>())) co_await engine::NextFrame();
    if (!surface->BuildNavMesh()) engine::Log::Error(surface->lastError());
    isBaked_ = true;
}
