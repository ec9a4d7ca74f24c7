#pragma once
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Lays out a tree of interface objects now: widths first (sizes children first, then positions
// parents first), then heights, so a label's height can follow the width it was given.
// Canvases do this for their whole tree once a frame; call it to read sizes at once after a change.
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine::ui
