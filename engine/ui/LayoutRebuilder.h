#pragma once
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Lays out a tree of interface objects: widths first (sizes children first, then positions
// parents first), then heights, so a label's height can follow the width it was given.
// Canvases lay out, once a frame, only what changed; call ForceRebuildLayoutImmediate to read
// sizes at once after a change.
struct LayoutRebuilder {
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Lays out again, in the tree under `root`, only the objects whose layout inputs changed since
    // the last layout (a label's text, a size, a setting, children added, removed, moved, shown or
    // hidden), each with the groups above it that read it.
    static void RebuildChanged(RectTransform& root);

private:
    // notes what the tree's layout was worked out from
    static void RecordInputs(RectTransform& root);
};

}  // namespace engine::ui
