/*
 * Times one step of a headless session and one Save call on a values record. BootedGame does the
 * slow start before either timed loop begins, and a null session from it becomes a skipped
 * benchmark.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameSession.h"
#include "engine/store/Store.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"

namespace {

// A headless game that has booted into the main scene with the merge level on top.
std::unique_ptr<GameSession> BootedGame() {
    GameOptions options;
    options.headless = true;
    options.saveDir = "/tmp/bb-bench";
    auto session = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
    if (!session->Start().empty()) return nullptr;
    // Leaves the loop as soon as the level change is over and SLS reports ready; the cap of 60 *
    // 20 = 1200 steps ends the wait if that never happens.
    for (int i = 0; i < 60 * 20 && !(GameC::Instance() && !GameC::Instance()->levelChangeUnderWay() && SLS::Ready()); ++i)
        session->Step();
    for (int i = 0; i < 120; ++i) session->Step();
    return session;
}

void BM_HeadlessFrame(benchmark::State& state) {
    auto session = BootedGame();
    if (!session) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) session->Step();
}
BENCHMARK(BM_HeadlessFrame)->MeasureProcessCPUTime();

void BM_SaveOneRecord(benchmark::State& state) {
    auto session = BootedGame();
    if (!session) {
        state.SkipWithError("the game did not start");
        return;
    }
    ValuesData& values = SLS::Data().ValuesData;
    for (auto _ : state) values.Save();
}
BENCHMARK(BM_SaveOneRecord);

}  // namespace
