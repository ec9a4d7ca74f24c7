#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "app/GameSession.h"
#include "bench/ResidentMemory.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "merge/MergeSceneUIController.h"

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

// Steps until the condition holds; the frames it took, or -1 after `limit` frames.
int StepUntil(GameSession& game, const std::function<bool()>& done, int limit) {
    for (int frames = 0; frames < limit; ++frames) {
        if (done()) return frames;
        game.Step();
    }
    return done() ? limit : -1;
}

bool Interactable(const engine::Ref<engine::ui::Button>& button) {
    return button && button->gameObject()->activeSelf() && button->interactable;
}

// One whole merge as a player makes it: three taps that jump items into the barrel, create, the
// show up to its create-more button (an offer refused), and create-more back to collecting. The three items go back
// to the shelf and the new record is dropped, so every merge meets the same scene. Returns the
// frames it took, or -1 when a step never came.
int MergeOnce(GameSession& game) {
    MergeSceneController& merge = *MergeSceneController::Instance();
    MergeSceneUIController& buttons = *MergeSceneUIController::Instance();
    ItemsInventoryController& shelf = *merge.itemsInventory;
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        ItemInventoryCell* cell = shelf.cells.front().Get();
        if (!cell || !cell->Item()) return -1;
        const InventoryItemData* item = cell->Item()->Data();
        merge.ItemsInventory_OnItemDrop(cell, shelf.autoDropPoint->position(), false);
        shelf.AddItem(item);  // the shelf stays as full as it was
        for (int f = 0; f < 15; ++f, ++total) game.Step();
    }
    const int created = StepUntil(game, [&] { return Interactable(buttons.createButton); }, 60 * 5);
    if (created < 0) return -1;
    buttons.createButton->onClick.Invoke();
    // every fifth and tenth creation makes an offer, which this player refuses
    const auto offerOrMore = [&] {
        for (const auto* no : {&buttons.rerollRarityNoButton, &buttons.upgradeRarityNoButton})
            if (Interactable(*no)) (*no)->onClick.Invoke();
        return Interactable(buttons.createMorebutton);
    };
    const int shown = StepUntil(game, offerOrMore, 60 * 20);
    if (shown < 0) return -1;
    buttons.createMorebutton->onClick.Invoke();
    const int back = StepUntil(game, [&] { return !merge.characterPreview->character && shelf.isDropItemsInInventory; }, 60 * 5);
    if (back < 0) return -1;
    for (int f = 0; f < 60; ++f) game.Step();  // the character flies off, the podium is down
    SLS::Data().CharactersData.characters.clear();
    return total + created + shown + back + 60;
}

// One merge with the scene's own timing, frames stepped as fast as they go.
void BM_OneMerge(benchmark::State& state) {
    auto session = MergeLevel();
    if (!session) {
        state.SkipWithError("the merge level did not load");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        const int took = MergeOnce(*session);
        if (took < 0) {
            state.SkipWithError("a merge did not come to its end");
            break;
        }
        frames += took;
    }
    state.counters["frames_per_merge"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneMerge)->Iterations(5)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Two hundred merges with a quick show: what each leaves behind (objects, pictures and their
// textures) shows as resident memory that keeps growing.
void BM_MemoryOverManyMerges(benchmark::State& state) {
    auto session = MergeLevel();
    if (!session) {
        state.SkipWithError("the merge level did not load");
        return;
    }
    CharacterPreviewController& preview = *MergeSceneController::Instance()->characterPreview;
    preview.tornadoShowTime = 0.3f;
    preview.barrelMoveTime = preview.scaleTime = 0.05f;
    preview.stage->doorMoveTime = preview.stage->podiumMoveTime = 0.05f;
    double afterTwenty = 0.0;
    int merges = 0;
    for (auto _ : state) {
        if (MergeOnce(*session) < 0) {
            state.SkipWithError("a merge did not come to its end");
            break;
        }
        if (++merges == 20) afterTwenty = ResidentMiB();
    }
    state.counters["rss_MiB_after_20"] = afterTwenty;
    state.counters["rss_MiB_at_end"] = ResidentMiB();
}
BENCHMARK(BM_MemoryOverManyMerges)->Iterations(200)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
