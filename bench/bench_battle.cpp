#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneManager.h"
#include "scenes/BattleEnvironmentScenes.h"
#include "battle/BattleSceneUIController.h"
#include "battle/CharacterChoiceUIController.h"
#include "engine/ui/Button.h"
#include "tests/support/FightHarness.h"
#include "tests/support/StoredCollection.h"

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

namespace {

// Resident memory of the process in MiB.
double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One battle of the real road: the battle level, the first three cards, the fight, the end screen,
// continue to the merge level. Returns the frames it took, or -1 when a step never came.
int PlayOneBattle(GameSession& game) {
    int frames = 0;
    const auto until = [&](const std::function<bool()>& condition) {
        for (int i = 0; i < 60 * 600 && !condition(); ++i, ++frames) game.Step();
        return condition();
    };
    GameC::Instance()->LoadLevel(LevelsController::LevelKeyData::BattleLevel);
    CharacterChoiceUIController* choice = nullptr;
    if (!until([&] {
            choice = engine::FindObjectOfType<CharacterChoiceUIController>();
            return choice && choice->isFindEnemy && choice->playerChoiceCharacters.size() >= 3 &&
                   choice->playerChoiceCharacters[2]->data;
        }))
        return -1;
    for (int i = 0; i < 3; ++i) choice->playerChoiceCharacters[static_cast<std::size_t>(i)]->OnButtonClick();
    BattleSceneUIController::Instance()->OnStartbattleButtonClick();
    // through the end screen's stages to the merge level, taking each button as it comes
    const char* buttons[] = {"nextPartButton", "restartButton", "contonueButton", "newLeagueContinueButton", "claimButton",
                             "continueButton", "closeButton"};
    const auto merge = [&] {
        engine::Scene* active = game.engine().scenes().GetActiveScene();
        return active && active->name() == "Merge" && !GameC::Instance()->levelChangeUnderWay();
    };
    for (int i = 0; i < 60 * 600 && !merge(); ++i, ++frames) {
        for (const char* name : buttons)
            if (engine::GameObject* go = engine::GameObject::Find(name))
                if (auto* button = go->GetComponent<engine::ui::Button>(); button && button->IsInteractable()) {
                    button->onClick.Invoke();
                    break;
                }
        game.Step();
    }
    return merge() ? frames : -1;
}

std::unique_ptr<GameSession> GameWithCollection() {
    GameOptions options;
    options.headless = true;
    options.seed = 3;
    options.saveDir = "/tmp/bb-bench-battle";
    auto store = std::make_unique<engine::MemoryStore>();
    store->SetString("CharactersData", testsupport::kFourCharacters);
    store->SetString("FTUEData", R"({"isMainTutorialEnd":{"value":true}})");
    auto session = std::make_unique<GameSession>(options, std::move(store));
    if (!session->Start().empty()) return nullptr;
    for (int i = 0; i < 60 * 30; ++i) {
        engine::Scene* active = session->engine().scenes().GetActiveScene();
        if (active && active->name() == "Merge" && GameC::Instance() && !GameC::Instance()->levelChangeUnderWay()) break;
        session->Step();
    }
    return session;
}

// Whole seeded battles from the battle button to the merge level again, stepped as fast as the
// machine goes: simulated seconds per second of wall time, and the resident memory after the
// 10th and the last battle of the run.
void BM_WholeBattle(benchmark::State& state) {
    auto session = GameWithCollection();
    if (!session) {
        state.SkipWithError("the game did not start");
        return;
    }
    double simulated = 0.0, afterTen = 0.0;
    int battles = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const int frames = PlayOneBattle(*session);
        if (frames < 0) {
            state.SkipWithError("a battle did not reach its end");
            break;
        }
        simulated += frames / 60.0;
        if (++battles == 10) afterTen = ResidentMiB();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["sim_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["sim_s_per_battle"] = battles ? simulated / battles : 0.0;
    state.counters["rss_MiB_after_10"] = afterTen;
    state.counters["rss_MiB_at_end"] = ResidentMiB();
}
BENCHMARK(BM_WholeBattle)->Iterations(100)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
