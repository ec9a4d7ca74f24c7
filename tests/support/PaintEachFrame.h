#pragma once
#include "engine/core/Engine.h"
#include "engine/core/System.h"
#include "engine/render/OverlayPainters.h"

namespace testsupport {

// A headless game paints no interface, as nothing draws it. The shared fixtures paint each frame
// anyway, so every screen a test walks through is also painted under the sanitizers.
class PaintEachFrame : public engine::System {
public:
    void Render() override { engine::OverlayPainters::Get().Painted(); }

    static void Into(engine::Engine& engine) {
        if (!engine.GetSystem<PaintEachFrame>()) engine.AddSystem<PaintEachFrame>();
    }
};

}  // namespace testsupport
