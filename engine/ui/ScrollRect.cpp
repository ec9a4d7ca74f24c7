/*
 * Moves a content rectangle under a view rectangle, driven by drags, by leftover speed and by a
 * spring. The drag handlers place the content relative to positions stored when the drag began,
 * while LateUpdate does the coasting, the spring-back and the change event. Both ask
 * CalculateOffset how far a planned move would leave the limits, and that rests on GetBounds,
 * which measures view and content in the view's local space. velocity_ links the two: LateUpdate
 * gathers it during a drag and spends it after the release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

// A critically damped spring towards the target (the elastic pull-back).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below away from zero when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame damps more
    // instead of making the spring diverge.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {  // never overshoot
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

// how far a pull past the edge shows: less and less the further it goes
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // With a view of 100, a pull of 100 shows as (1 - 1 / 1.55) * 100, about 35.5. The result
    // approaches viewSize as the pull grows and keeps the sign of the pull.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(transform());
}

void ScrollRect::GetBounds(Bounds& view, Bounds& contentBounds) const {
    const RectTransform* v = viewRect();
    const RectTransform* c = content.Get();
    view = {};
    contentBounds = {};
    if (!v || !c) return;
    const Rect vr = v->rect();
    view = {vr.min(), vr.max()};
    const glm::mat4 toView = v->WorldToLocal();
    bool first = true;
    for (const glm::vec3& corner : c->GetWorldCorners()) {
        const glm::vec2 p(toView * glm::vec4(corner, 1.0f));
        // The first corner seeds the box; starting from the zeroes would pull the origin into it.
        contentBounds.min = first ? p : glm::min(contentBounds.min, p);
        contentBounds.max = first ? p : glm::max(contentBounds.max, p);
        first = false;
    }
    // content smaller than the view counts as the view's size, grown around the content's pivot
    for (int a = 0; a < 2; ++a) {
        const float excess = view.size()[a] - contentBounds.size()[a];
        if (excess <= 0.0f) continue;
        // Keeps the edge at the pivot in place: a view of 0..100 and content at 60..100 with pivot
        // 1 give an excess of 60 and a centre of 80 - 30 = 50, so the box becomes 0..100.
        const float center = (contentBounds.min[a] + contentBounds.max[a]) * 0.5f - excess * (c->pivot()[a] - 0.5f);
        contentBounds.min[a] = center - view.size()[a] * 0.5f;
        contentBounds.max[a] = center + view.size()[a] * 0.5f;
    }
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view, bounds;
    GetBounds(view, bounds);
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        // With a view of 0..100, content at 0..300 and a delta of 20, the low edge would land at
        // 20, inside the view, so the offset is -20.
        const float minOffset = view.min[a] - (bounds.min[a] + delta[a]);
        const float maxOffset = view.max[a] - (bounds.max[a] + delta[a]);
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds view, bounds;
    GetBounds(view, bounds);
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // With nothing hidden the division below would be by zero, so the answer is one of the two
    // ends.
    if (hidden <= 0.0f) return view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
    return (view.min[axis] - bounds.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    Bounds view, bounds;
    GetBounds(view, bounds);
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // The inverse of NormalizedPosition: a view of 0..100 and 300 of content hide 200, so 0.25
    // wants the content's low edge at -50. The value is not clamped to 0..1.
    const float wantedMin = view.min[axis] - value * hidden;
    glm::vec2 position = c->anchoredPosition();
    const float move = wantedMin - bounds.min[axis];
    if (std::abs(move) <= 0.01f) return;
    position[axis] += move;
    // Set directly rather than through SetContentAnchoredPosition, so this also moves an axis that
    // dragging may not.
    c->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    if (position != c->anchoredPosition()) c->SetAnchoredPosition(position);
}

bool ScrollRect::PointerInView(const PointerEventData& eventData, glm::vec2& local) const {
    const Canvas* canvas = Canvas::Of(*gameObject());
    const RectTransform* v = viewRect();
    return canvas && v && canvas->ScreenToLocal(*v, eventData.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content || !PointerInView(eventData, pointerStartLocal_)) return;
    // OnDrag measures from this pair of starting places instead of adding up steps, so rounding
    // and rubber-banding do not pile up.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    glm::vec2 local;
    if (!dragging_ || !content || !PointerInView(eventData, local)) return;
    glm::vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // past an edge the content follows the finger less and less, or not at all when clamped
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly on its limit; the elastic case then gives part of the pull
    // back. Pulled 50 past the low edge of a 100 view, the offset is -50 and the content shows
    // about 21.6 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view, bounds;
        GetBounds(view, bounds);
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], view.size()[a]);
    }
    SetContentAnchoredPosition(position);
}

// velocity_ is kept, so LateUpdate coasts on with the speed gathered during the drag.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                velocity_[a] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: two half-second
                // steps keep the same share as one full second.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // stopped by the edge: no speed left on that axis
            const glm::vec2 clamp = CalculateOffset(position - c->anchoredPosition());
            // The content has not moved yet, so the delta measured above is the whole step planned
            // for this frame.
            position += clamp;
            for (int a = 0; a < 2; ++a)
                if (clamp[a] != 0.0f) velocity_[a] = 0.0f;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f && hasPrevious_) {
        const glm::vec2 newVelocity = (c->anchoredPosition() - previousPosition_) / dt;
        // Blending evens out jerky frames: at a dt of 0.02 the newest speed counts for 20 percent.
        velocity_ = glm::mix(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    if (hasPrevious_ && c->anchoredPosition() != previousPosition_) onValueChanged.Invoke(normalizedPosition());
    // Read after the event, so a move made by a listener is not reported on the next run.
    previousPosition_ = c->anchoredPosition();
    hasPrevious_ = true;
}

}  // namespace engine::ui
