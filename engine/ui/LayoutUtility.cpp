#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

namespace {
template <class Read>
float Combined(const RectTransform& rect, float fallback, Read read) {
    float value = fallback;
    int bestPriority = -1000000;
    for (ILayoutElement* element : rect.gameObject()->GetComponents<ILayoutElement>()) {
        const auto* component = dynamic_cast<const Component*>(element);
        if (component && !component->enabled()) continue;
        const float v = read(*element);
        if (v < 0.0f) continue;
        const int priority = element->layoutPriority();
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            value = std::max(value, v);
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? Combined(rect, 0.0f, [](const ILayoutElement& e) { return e.minWidth(); })
                                                   : Combined(rect, 0.0f, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
    const float preferred = axis == RectTransform::Axis::Horizontal
                                ? Combined(rect, 0.0f, [](const ILayoutElement& e) { return std::max(e.minWidth(), e.preferredWidth()); })
                                : Combined(rect, 0.0f, [](const ILayoutElement& e) { return std::max(e.minHeight(), e.preferredHeight()); });
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? Combined(rect, 0.0f, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                                                   : Combined(rect, 0.0f, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const LayoutElement* e : rect.gameObject()->GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

}  // namespace engine::ui
