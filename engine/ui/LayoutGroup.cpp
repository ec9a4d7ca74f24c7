/*
 * Holds what the concrete groups share: gathering children, storing size totals per axis, and
 * turning distances from the top-left corner into positions. The horizontal input pass must come
 * first, because the list it fills serves the later passes until it is gathered again.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        auto* rect = RectTransform::Of(child);
        // Skipped children take up no space in the totals and are not moved by the group.
        if (!rect || !rect->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(*rect)) continue;
        rectChildren_.push_back(rect);
    }
}

void LayoutGroup::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {padding.left, padding.right, padding.top, padding.bottom, static_cast<float>(childAlignment)});
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform()->rect().size()[axis];
    // Spare space is split by the alignment: width 300, padding 10 on both sides, content 200 and
    // fraction 0.5 give 10 + 80 * 0.5 = 50. Oversized content makes the spare part negative, so a
    // centred start moves back towards or past the edge.
    return (axis == 0 ? padding.left : padding.top) + (available - requiredSpace) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    glm::vec2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    // The size goes in before the position, which is worked out from it and the pivot.
    if (child.sizeDelta() != sizeDelta) child.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    // children hang from the group's top-left corner
    const glm::vec2 topLeft(0.0f, 1.0f);
    if (child.anchorMin() != topLeft || child.anchorMax() != topLeft) child.SetAnchors(topLeft, topLeft);
    const float size = child.sizeDelta()[axis];
    glm::vec2 position = child.anchoredPosition();
    // Local y grows upwards while pos counts down from the top, hence the minus signs. With pos
    // 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30.
    position[axis] = axis == 0 ? pos + size * child.pivot()[axis] : -pos - size * (1.0f - child.pivot()[axis]);
    if (child.anchoredPosition() != position) child.SetAnchoredPosition(position);
}

}  // namespace engine::ui
