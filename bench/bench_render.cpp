#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameC.h"

namespace {

// One windowed frame of the main scene once the merge level is up and its curtain has opened: the
// scenes' update, the 3D view of the level and the screens over it (coin and level labels, frame
// counter, tap hint), drawn and shown (Mesa's software renderer will do).
void BM_WindowedFrameOfTheMainSceneWithTheMergeLevel(benchmark::State& state) {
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
    const auto levelShown = [&] {
        return scenes.GetActiveScene()->name() == "Merge" && GameC::Instance() &&
               !GameC::Instance()->levelChangeUnderWay();
    };
    for (int frame = 0; frame < 60 * 30 && !levelShown(); ++frame) session.Step();
    for (int frame = 0; frame < 60 * 2; ++frame) session.Step();
    for (auto _ : state) session.Step();
    if (const auto* renderer = session.engine().GetSystem<engine::Renderer>())
        state.counters["draw_calls"] = renderer->drawCallsLastFrame();
}
BENCHMARK(BM_WindowedFrameOfTheMainSceneWithTheMergeLevel)->Unit(benchmark::kMillisecond);

}  // namespace
