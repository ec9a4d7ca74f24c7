#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameC.h"

namespace {

bool MergeLevelShown(engine::Engine& engine) {
    const engine::Scene* scene = engine.scenes().GetActiveScene();
    return scene && scene->name() == "Merge" && GameC::Instance() && !GameC::Instance()->levelChangeUnderWay();
}

// Ends a run of the game once the merge level is up, as a player would see the boot end.
class QuitWhenTheMergeLevelShows : public engine::System {
public:
    explicit QuitWhenTheMergeLevelShows(engine::Engine& engine) : engine_(engine) {}
    void EndOfFrame() override {
        if (MergeLevelShown(engine_)) engine_.RequestQuit();
    }

private:
    engine::Engine& engine_;
};

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A windowed game, or null with the benchmark skipped where there is no display or no OpenGL.
std::unique_ptr<GameSession> OpenWindowedGame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb with DISPLAY set)");
        return nullptr;
    }
    GameOptions options;
    options.headless = false;
    auto session = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
    if (const std::string error = session->Start(); !error.empty()) {
        state.SkipWithError(("no OpenGL window: " + error).c_str());
        return nullptr;
    }
    return session;
}

// One windowed frame of the main scene once the merge level is up and its curtain has opened: the
// scenes' update, the 3D view of the level and the screens over it (coin and level labels, frame
// counter, tap hint), drawn and shown (Mesa's software renderer will do). Process CPU, as Mesa
// draws on threads of its own; the budget of a frame is 16.7 ms.
void BM_WindowedFrameOfTheMainSceneWithTheMergeLevel(benchmark::State& state) {
    auto session = OpenWindowedGame(state);
    if (!session) return;
    for (int frame = 0; frame < 60 * 30 && !MergeLevelShown(session->engine()); ++frame) session->Step();
    // two seconds at rest, by the clock: frames under the closed curtain are quick, so counting
    // frames would measure the curtain opening
    const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < settled) session->Step();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) session->Step();
    const double cpuPerFrame = (ProcessCpuSeconds() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["share_of_budget"] = cpuPerFrame / kFrameBudgetSeconds;
    if (const auto* renderer = session->engine().GetSystem<engine::Renderer>())
        state.counters["draw_calls"] = renderer->drawCallsLastFrame();
}
BENCHMARK(BM_WindowedFrameOfTheMainSceneWithTheMergeLevel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The program's own windowed run from the start to the merge level, paced as a player gets it:
// the CPU it costs, the frames it draws and the seconds it takes.
void BM_WindowedBootToTheMergeLevel(benchmark::State& state) {
    int frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto session = OpenWindowedGame(state);
        if (!session) return;
        session->engine().AddSystem<QuitWhenTheMergeLevelShows>(session->engine());
        session->Run();
        frames = session->framesRun();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frames"] = frames;
    state.counters["wall_s"] = seconds;
}
BENCHMARK(BM_WindowedBootToTheMergeLevel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);

}  // namespace
