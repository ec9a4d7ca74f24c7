/*
 * Keeps a number within two limits and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the area in UpdateDrag, then a value, and ends in Set like the other
 * changes, which clamps, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Slider::Awake() {
    Selectable::Awake();
    Set(value_, false);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Swapped ones work: from 10 to 0, a value of 2.5 gives
    // 0.75.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Value and visuals are updated before the event, so a listener reads the new state.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        if (reversed())
            min[a] = 1.0f - n;
        else
            max[a] = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        // Equal anchors pin the handle to a single point along the axis, while across it the
        // handle spans its parent.
        min[a] = max[a] = reversed() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    if (RectTransform* fill = fillRect.Get()) area = RectTransform::Of(fill->parent());
    // The handle's parent serves only when the fill gives no area.
    if (RectTransform* handle = handleRect.Get(); !area && handle) area = RectTransform::Of(handle->parent());
    const Canvas* canvas = Canvas::Of(*gameObject());
    if (!area || !canvas) return;
    glm::vec2 local;
    if (!canvas->ScreenToLocal(*area, eventData.position, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    if (r.size()[a] <= 0.0f) return;
    float n = std::clamp((local[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base records the press first; the value then jumps to the pointer without waiting for a
    // drag.
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // the knob follows at once, without waiting for the drag threshold
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) UpdateDrag(eventData);
}

}  // namespace engine::ui
