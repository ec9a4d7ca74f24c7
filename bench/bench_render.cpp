#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"

namespace {

// One windowed frame of the game once the merge level is up: the scene's update, the 3D cameras
// and the interface overlay, drawn and shown (Mesa's software renderer will do).
void BM_WindowedFrameOfTheMergeLevel(benchmark::State& state) {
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
    auto& scenes = session.engine().scenes();
    for (int frame = 0; frame < 60 * 30 && scenes.GetActiveScene()->name() != "Merge"; ++frame) session.Step();
    for (int frame = 0; frame < 60 * 2; ++frame) session.Step();
    for (auto _ : state) session.Step();
    if (const auto* renderer = session.engine().GetSystem<engine::Renderer>())
        state.counters["draw_calls"] = renderer->drawCallsLastFrame();
}
BENCHMARK(BM_WindowedFrameOfTheMergeLevel)->Unit(benchmark::kMillisecond);

}  // namespace
