#pragma once
#include "engine/math/Color.h"

// The palette the game's screens and windows share, so they read as one interface.
namespace ScreenColors {
inline const engine::Color Backdrop{0.03f, 0.05f, 0.12f, 0.6f};  // the shade behind a dialog
inline const engine::Color Panel = engine::Color::FromHex("#FFF6E3");
inline const engine::Color Close = engine::Color::FromHex("#F0525F");
inline const engine::Color Page = engine::Color::FromHex("#7A6CF0");
inline const engine::Color DarkText = engine::Color::FromHex("#2B3A55");
}  // namespace ScreenColors
