/*
 * Times an engine step with a thousand live tweens, first on plain floats and then on object
 * transforms. Each benchmark creates its tweens, takes one untimed step and then times further
 * steps of a sixtieth of a second.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTo.h"
#include "engine/tween/TransformTweens.h"

namespace {

constexpr int kTweens = 1000;
constexpr double kFrame = 1.0 / 60.0;

// One frame of 1000 running float tweens (endless yoyos, so they never end).
void BM_ThousandValueTweensOneFrame(benchmark::State& state) {
    engine::Engine engine;
    std::vector<float> values(kTweens, 0.0f);
    // Each pair of lambdas holds a reference to its own vector element, so the vector is sized
    // beforehand and must not grow while the tweens run.
    for (float& v : values)
        engine::DOTo([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f).SetLoops(-1, engine::LoopType::Yoyo);
    engine.Step(kFrame);
    for (auto _ : state) {
        engine.Step(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_ThousandValueTweensOneFrame);

// One frame of 1000 objects moving along eased tweens of their transforms.
void BM_ThousandTransformTweensOneFrame(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform* t = engine::GameObject::Create("Mover")->transform();
        engine::DOMove(t, glm::vec3(static_cast<float>(i), 1.0f, 0.0f), 2.0f)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Work done only on a tween's first frame falls in this step, outside the timing.
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_ThousandTransformTweensOneFrame);

}  // namespace
