#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Screen.h"
#include "engine/routine/Routine.h"

// How the engine's frame grows with what a scene holds: objects with nothing to do each frame,
// routines on a long wait, and the surfaces a camera draws. Each at 250, 1,000 and 4,000, so the
// figures show the growth from the smallest to the largest scene.

namespace {

constexpr double kFrame = 1.0 / 60.0;

// a component with no Update, LateUpdate or FixedUpdate of its own, like a cell or a label
struct Idle : engine::Component {};

struct Sleeper : engine::Component {
    engine::Routine SleepLong() { co_await engine::WaitForSeconds(3600.0); }
};

void BM_FrameWithIdleObjects(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    engine.Step(kFrame);  // the first frame runs Start
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_FrameWithIdleObjects)->Arg(250)->Arg(1000)->Arg(4000);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    engine::Engine engine;
    auto* sleeper = engine::GameObject::Create("sleeper")->AddComponent<Sleeper>();
    for (int i = 0; i < state.range(0); ++i) sleeper->StartRoutine(sleeper->SleepLong());
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(250)->Arg(1000)->Arg(4000);

// a grid of boxes in front of one camera, each casting a blob shadow, as shelves of models do
void BM_DrawListBuild(benchmark::State& state) {
    engine::Engine engine;
    engine::Screen::SetSize(540, 960);
    auto* cameraObject = engine::GameObject::Create("camera");
    cameraObject->transform()->SetPosition({0, 30, -60});
    cameraObject->transform()->LookAt({0, 0, 0});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    const auto mesh = engine::MeshShapes::Box({1, 1, 1});
    const auto material = engine::Material::Create();
    for (int i = 0; i < state.range(0); ++i) {
        auto* box = engine::GameObject::Create("box");
        box->transform()->SetPosition({static_cast<float>(i % 64) - 32.0f, 0.5f, static_cast<float>(i / 64)});
        box->AddComponent<engine::MeshFilter>()->mesh = mesh;
        auto* renderer = box->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        renderer->castShadows = true;
    }
    engine.Step(kFrame);
    engine::DrawList list;
    for (auto _ : state) {
        list.Build(*camera, 0.45f);
        benchmark::DoNotOptimize(list.opaque.data());
        benchmark::DoNotOptimize(list.shadows.data());
    }
    state.counters["surfaces"] = static_cast<double>(list.opaque.size());
    engine::Screen::Reset();
}
BENCHMARK(BM_DrawListBuild)->Arg(250)->Arg(1000)->Arg(4000);

}  // namespace
