#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/render/Renderer.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameC.h"

namespace {

// One windowed frame of the main scene once start-up is over: its screens (coin and level labels,
// frame counter, tap hint) painted over the 3D view of the level under them (Mesa's software
// renderer will do).
void BM_WindowedFrameOfTheMainScene(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb with DISPLAY set)");
        return;
    }
    GameOptions options;
    options.headless = false;
    GameSession session(options, std::make_unique<engine::MemoryStore>());
    if (const std::string error = session.Start(); !error.empty()) {
        state.SkipWithError(("no OpenGL window: " + error).c_str());
        return;
    }
    const auto levelShown = [] { return GameC::Instance() && !GameC::Instance()->levelChangeUnderWay(); };
    for (int frame = 0; frame < 60 * 30 && !(frame > 60 && levelShown()); ++frame) session.Step();
    for (int frame = 0; frame < 60 * 2; ++frame) session.Step();
    for (auto _ : state) session.Step();
    if (const auto* renderer = session.engine().GetSystem<engine::Renderer>())
        state.counters["draw_calls"] = renderer->drawCallsLastFrame();
}
BENCHMARK(BM_WindowedFrameOfTheMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
