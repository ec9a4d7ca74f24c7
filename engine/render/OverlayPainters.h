#pragma once
#include <functional>

#include "engine/core/System.h"
#include "engine/render/Overlay2D.h"

namespace engine {

// Who fills the interface overlay each frame, in ascending order. Lives with or without a window:
// headless runs still paint, so tests can read the quads, and the renderer draws what was painted.
class OverlayPainters : public System {
public:
    using Painter = std::function<void(Overlay2D&)>;
    using Token = int;

    // The running engine's registry, made on first use.
    static OverlayPainters& Get();

    Token Add(int order, Painter painter);
    void Remove(Token token);

    // Clears the overlay and runs the painters (each frame, before the renderer draws it).
    void Paint();
    const Overlay2D& overlay() const { return overlay_; }

    void Render() override { Paint(); }

private:
    struct Entry {
        int order;
        Token token;
        Painter painter;
    };
    std::vector<Entry> painters_;
    Overlay2D overlay_;
    Token nextToken_ = 1;
};

}  // namespace engine
