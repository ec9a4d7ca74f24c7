/*
 * Merges the size opinions of all counting layout elements on one rectangle into a minimum, a
 * preferred and a flexible size for an axis. GetSizes makes one pass with three independent
 * accumulators, and the single-value getters call it and drop the rest, so a caller needing
 * several values should call it directly.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

namespace {

// The opinion of the highest priority that has one (the largest among equals), or the fallback.
struct Opinion {
    float value = 0.0f;
    int priority = -1000000;
    void Offer(float v, int p) {
        // Tested before the priority, so an element without an opinion hides nobody: -1 at
        // priority 5 and 40 at priority 0 give 40.
        if (v < 0.0f) return;
        if (p > priority) {
            value = v;
            priority = p;
        } else if (p == priority) {
            value = std::max(value, v);
        }
    }
};

}  // namespace

void LayoutUtility::GetSizes(const RectTransform& rect, RectTransform::Axis axis, float& min, float& preferred, float& flexible) {
    Opinion minOpinion, preferredOpinion, flexibleOpinion;
    const bool horizontal = axis == RectTransform::Axis::Horizontal;
    for (const UiParts::Part<ILayoutElement>& part : rect.parts().layoutElements) {
        if (!UiParts::Counts(*part.component)) continue;
        const ILayoutElement* e = part.as;
        const int p = e->layoutPriority();
        const float eMin = horizontal ? e->minWidth() : e->minHeight();
        minOpinion.Offer(eMin, p);
        // An element with minimum 50 and no preferred size offers 50 here.
        preferredOpinion.Offer(std::max(eMin, horizontal ? e->preferredWidth() : e->preferredHeight()), p);
        flexibleOpinion.Offer(horizontal ? e->flexibleWidth() : e->flexibleHeight(), p);
    }
    min = minOpinion.value;
    // The two winners can be different elements: preferred 30 at priority 1 and minimum 80 at
    // priority 0 would otherwise give a preferred size below the minimum.
    preferred = std::max(preferredOpinion.value, min);
    flexible = flexibleOpinion.value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, RectTransform::Axis axis) {
    float min, preferred, flexible;
    GetSizes(rect, axis, min, preferred, flexible);
    return min;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
    float min, preferred, flexible;
    GetSizes(rect, axis, min, preferred, flexible);
    return preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis) {
    float min, preferred, flexible;
    GetSizes(rect, axis, min, preferred, flexible);
    return flexible;
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const LayoutElement* e : rect.parts().layoutOverrides)
        if (UiParts::Counts(*e) && e->ignoreLayout) return true;
    return false;
}

}  // namespace engine::ui
