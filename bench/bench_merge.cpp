#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameSession.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "merge/MergeSceneController.h"

namespace {

// A headless game in its merge level, the items shelf laid out.
std::unique_ptr<GameSession> MergeLevel() {
    GameOptions options;
    options.headless = true;
    options.saveDir = "/tmp/bb-bench";
    auto session = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
    if (!session->Start().empty()) return nullptr;
    const auto ready = [] {
        MergeSceneController* merge = MergeSceneController::Instance();
        return merge && merge->itemsInventory && merge->itemsInventory->isInited;
    };
    for (int i = 0; i < 60 * 30 && !ready(); ++i) session->Step();
    if (!ready()) return nullptr;
    for (int i = 0; i < 120; ++i) session->Step();
    return session;
}

glm::vec2 ScreenOfFirstCell() {
    const ItemInventoryCell* cell = MergeSceneController::Instance()->itemsInventory->cells.front().Get();
    return glm::vec2(engine::Camera::main()->WorldToScreenPoint(cell->transform()->position() + glm::vec3(0.0f, 0.8f, 0.0f)));
}

// One frame of the merge level while the player carries a model towards the barrel.
void BM_MergeFrameWhileCarrying(benchmark::State& state) {
    auto session = MergeLevel();
    if (!session) {
        state.SkipWithError("the merge level did not load");
        return;
    }
    engine::Input& pointer = *engine::Input::Current();
    const glm::vec2 from = ScreenOfFirstCell();
    pointer.QueuePointerDown(from);
    session->Step();
    for (int i = 1; i <= 10; ++i) {
        pointer.QueuePointerMove(from + glm::vec2(0.0f, 25.0f * i));
        session->Step();
    }
    if (MergeSceneController::Instance()->itemsInventory->moveState != InventorySettings::MoveState::MoveObj) {
        state.SkipWithError("the carry did not start");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // the finger wanders about over the shelf and the barrel
        pointer.QueuePointerMove(from + glm::vec2(40.0f * static_cast<float>(frame % 5), 250.0f + 10.0f * static_cast<float>(frame % 7)));
        session->Step();
        ++frame;
    }
}
BENCHMARK(BM_MergeFrameWhileCarrying)->MeasureProcessCPUTime();

// The same frame with nobody touching the screen, to compare with.
void BM_MergeFrameIdle(benchmark::State& state) {
    auto session = MergeLevel();
    if (!session) {
        state.SkipWithError("the merge level did not load");
        return;
    }
    for (auto _ : state) session->Step();
}
BENCHMARK(BM_MergeFrameIdle)->MeasureProcessCPUTime();

// One cell ray cast of a press on the items shelf.
void BM_RayCastAgainstShelfCells(benchmark::State& state) {
    auto session = MergeLevel();
    if (!session) {
        state.SkipWithError("the merge level did not load");
        return;
    }
    const engine::Ray ray = engine::Physics::ScreenRay(*engine::Camera::main(), ScreenOfFirstCell());
    const int cellMask = MergeSceneController::Instance()->itemsInventory->inventorySettings->cellMask;
    for (auto _ : state) {
        auto hit = engine::Physics::Raycast(ray, engine::Physics::Infinity, cellMask);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RayCastAgainstShelfCells);

}  // namespace
