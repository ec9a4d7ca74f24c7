#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

// Sizes its own rectangle to the layout opinion of its object (a label's text, a group's children).
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(RectTransform::Axis::Horizontal, horizontalFit); }
    void SetLayoutVertical() override { Fit(RectTransform::Axis::Vertical, verticalFit); }
    bool controlsSelf() const override { return true; }
    void AppendSettings(std::vector<float>& out) const override {
        out.insert(out.end(), {static_cast<float>(horizontalFit), static_cast<float>(verticalFit)});
    }

private:
    void Fit(RectTransform::Axis axis, FitMode mode);
};

}  // namespace engine::ui
