#include "engine/ui/ContentSizeFitter.h"

namespace engine::ui {

void ContentSizeFitter::Fit(RectTransform::Axis axis, FitMode mode) {
    auto* rect = RectTransform::Of(transform());
    if (!rect || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    if (rect->rect().size()[static_cast<int>(axis)] != size) rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
