#pragma once
#include "engine/core/System.h"
#include "engine/render/Overlay2D.h"

namespace engine::ui {

class Canvas;

// Paints the canvases into the interface overlay each frame: canvases in ascending sorting
// order, inside each the objects in hierarchy order, faded by their canvas groups and clipped
// by their rect masks. Installed in the running engine by the first canvas.
class CanvasPainter : public System {
public:
    // the overlay painters' place of the interface (above the 3D world)
    static constexpr int kOverlayOrder = 100;

    // registers with the engine's overlay painters, which live as long as this
    CanvasPainter();

    // Adds the painter to the running engine unless it has one.
    static void EnsureInstalled();
    // Paints every active canvas.
    static void PaintAll(Overlay2D& overlay);
    static void Paint(const Canvas& canvas, Overlay2D& overlay);
};

}  // namespace engine::ui
