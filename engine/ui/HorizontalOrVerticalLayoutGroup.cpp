/*
 * Adds up the children's sizes along the group's direction and takes the largest across it, then
 * shares out the real space by those totals. The input pass of an axis must run before its placing
 * pass, which reads the stored totals back. The horizontal input pass also refreshes the child
 * list that the other passes walk. Both stages ask the same helper for a child's sizes, so totals
 * and placement agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<float>& out) const {
    LayoutGroup::AppendSettings(out);
    for (const bool flag : {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight})
        out.push_back(flag ? 1.0f : 0.0f);
    out.push_back(spacing);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    const auto a = static_cast<RectTransform::Axis>(axis);
    if (controlSize(axis)) {
        LayoutUtility::GetSizes(child, a, min, preferred, flexible);
    } else {
        // Without control the child's present size is both minimum and preferred, so a shortage
        // cannot shrink its slot. Force-expand can still widen the slot, and the child is then
        // aligned inside it.
        min = preferred = child.sizeDelta()[axis];
        flexible = 0.0f;
    }
    if (forceExpand(axis)) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    // True when the axis is not the one the children are lined up on: a column on axis 0 compares
    // true with false, giving true.
    const bool acrossAxis = vertical_ != (axis == 1);
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    for (const RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (acrossAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing per child, but there is one gap fewer than there are children, so
    // the last is taken off. An empty group added none.
    if (!acrossAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = rectTransform()->rect().size()[axis];
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool acrossAxis = vertical_ != (axis == 1);
    if (acrossAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // A child gets the inner size, held between its minimum and its preferred size, or the
            // group's size if flexible. With an inner size of 200, minimum 50 and preferred 120 it
            // gets 120, or 200 when flexible. The inner max keeps the clamp's bounds in order.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize(axis)) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * AlignmentOnAxis(axis);
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred;
    // Spare space goes to flexible children by weight: 300 available and 200 preferred with
    // weights 1 and 3 give a multiplier of 25, so they gain 25 and 75. If nothing is flexible, the
    // whole run is shifted by the alignment instead.
    if (surplus > 0.0f) {
        if (totalFlexible == 0.0f)
            pos = GetStartOffset(axis, totalPreferred - combinedPadding);
        else
            flexibleMultiplier = surplus / totalFlexible;
    }
    // short of space, every child gives up the same share of what it has above its minimum
    const float minToPreferred = totalMin != totalPreferred ? std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 0.0f;
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        // With size 150, total minimum 100 and total preferred 200 the share is 0.5, so a child
        // ranging from 20 to 60 gets 40. Below the total minimum the share is 0, so children keep
        // their minimums and run past the edge.
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleMultiplier;
        if (controlSize(axis)) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * AlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing;
    }
}

}  // namespace engine::ui
