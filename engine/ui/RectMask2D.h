#pragma once
#include "engine/core/Component.h"

namespace engine::ui {

// Clips what is drawn below it to its rectangle, and lets the pointer reach nothing outside it
// (the viewport of a scroll view).
class RectMask2D : public Component {};

}  // namespace engine::ui
