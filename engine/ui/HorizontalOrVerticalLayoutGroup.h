#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Places the children in one row or column. With control on an axis the group sets the
// children's sizes from their layout opinions (shrinking towards their minimum when space is
// short, growing the flexible ones when there is more); force-expand makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
    void AppendSettings(std::vector<float>& out) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
    bool controlSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool forceExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    bool vertical_;
};

}  // namespace engine::ui
