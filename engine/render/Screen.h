#pragma once

namespace engine {

// The size of the window's drawable in pixels (540 x 960 and 96 dpi when there is no window).
// The window sets it; tests may too.
struct Screen {
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // back to 540 x 960 at 96 dpi
    static void Reset();
};

}  // namespace engine
