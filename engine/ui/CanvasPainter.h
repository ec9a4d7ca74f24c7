#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/System.h"
#include "engine/render/Overlay2D.h"

namespace engine::ui {

class Canvas;

// Paints the canvases into the interface overlay each frame: canvases in ascending sorting
// order, inside each the objects in hierarchy order, faded by their canvas groups and clipped
// by their rect masks. Installed in the running engine by the first canvas, it keeps the list of
// enabled canvases.
class CanvasPainter : public System {
public:
    // the overlay painters' place of the interface (above the 3D world)
    static constexpr int kOverlayOrder = 100;

    // registers with the engine's overlay painters, which live as long as this
    CanvasPainter();

    // The running engine's painter, added on first use.
    static CanvasPainter& Get();
    // Paints every active canvas.
    static void PaintAll(Overlay2D& overlay);
    static void Paint(const Canvas& canvas, Overlay2D& overlay);

    // the enabled canvases in creation order: each joins from its OnEnable and leaves from its OnDisable
    ComponentRegistry<Canvas> canvases;
};

}  // namespace engine::ui
