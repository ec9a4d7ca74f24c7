#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneManager.h"
#include "scenes/BattleEnvironmentScenes.h"
#include "tests/support/FightHarness.h"

namespace {

// One bake of each environment's floor, props and rim (argument: the environment, 1 to 5).
void BM_BakeEnvironment(benchmark::State& state) {
    engine::Engine engine{engine::EngineConfig{true}};
    const engine::SceneBuilder builders[] = {BuildBattleEnvironment1, BuildBattleEnvironment2, BuildBattleEnvironment3,
                                             BuildBattleEnvironment4, BuildBattleEnvironment5};
    const int index = static_cast<int>(state.range(0)) - 1;
    engine.scenes().RegisterScene("Environment", 0, builders[index]);
    engine.scenes().LoadScene("Environment");
    engine.Step(1.0 / 60.0);
    auto* surface = engine::FindObjectOfType<engine::NavMeshSurface>();
    if (!surface) {
        state.SkipWithError("the environment has no surface");
        return;
    }
    for (auto _ : state)
        if (!surface->BuildNavMesh()) state.SkipWithError(surface->lastError().c_str());
}
BENCHMARK(BM_BakeEnvironment)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// One frame of a three-against-three fight on the baked first environment, headless.
void BM_FightFrame(benchmark::State& state) {
    testsupport::FightHarness fight;
    if (!fight.Boot(1, "/tmp/bb-bench-fight")) {
        state.SkipWithError("the battle level did not open");
        return;
    }
    fight.Spawn({{1, 4, 10}, {3, 6, 2}, {5, 9, 8}}, {{2, 14, 11}, {15, 8, 1}, {13, 16, 19}});
    fight.StartAll();
    for (int i = 0; i < 60; ++i) fight.Step();  // past the first steps of the walk
    for (auto _ : state) {
        if (fight.Over()) {
            state.SkipWithError("the fight ended inside the measurement");
            break;
        }
        fight.Step();
    }
}
BENCHMARK(BM_FightFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
