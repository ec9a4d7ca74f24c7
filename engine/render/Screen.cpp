/*
 * Holds the drawable's size and dpi in variables shared by the whole program, and replaces
 * unusable values.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
constexpr float kDefaultDpi = 96.0f;
int g_width = kDefaultWidth;
int g_height = kDefaultHeight;
float g_dpi = kDefaultDpi;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
float Screen::dpi() { return g_dpi; }

void Screen::SetSize(int width, int height) {
    // At least one pixel each way, so a ratio of the two never divides by zero.
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

// Zero, negative and NaN all give 96.
void Screen::SetDpi(float dpi) { g_dpi = dpi > 0.0f ? dpi : kDefaultDpi; }

void Screen::Reset() {
    g_width = kDefaultWidth;
    g_height = kDefaultHeight;
    g_dpi = kDefaultDpi;
}

}  // namespace engine
