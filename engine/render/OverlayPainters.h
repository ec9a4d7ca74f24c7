#pragma once
#include <functional>

#include "engine/core/System.h"
#include "engine/render/Overlay2D.h"

namespace engine {

// Who fills the interface overlay, in ascending order. Lives with or without a window. A frame is
// painted when its overlay is first asked for: the renderer asks as it draws, so a headless run
// builds no quads nobody draws, and a test asks when it reads them.
class OverlayPainters : public System {
public:
    using Painter = std::function<void(Overlay2D&)>;
    using Token = int;

    // The running engine's registry, made on first use.
    static OverlayPainters& Get();

    Token Add(int order, Painter painter);
    void Remove(Token token);

    // Clears the overlay and runs the painters.
    void Paint();
    // This frame's overlay, painted on the first call of the frame.
    const Overlay2D& Painted();
    // what was painted last, without painting
    const Overlay2D& overlay() const { return overlay_; }

    void PreUpdate() override { paintedThisFrame_ = false; }

private:
    struct Entry {
        int order;
        Token token;
        Painter painter;
    };
    std::vector<Entry> painters_;
    Overlay2D overlay_;
    Token nextToken_ = 1;
    bool paintedThisFrame_ = false;
};

}  // namespace engine
