#pragma once
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Component.h"

namespace engine::ui {

// A scroll view: dragging moves `content` inside `viewport`; released, it coasts and slows down
// (inertia) and, past an edge, springs back (elastic) or never goes past it (clamped).
// The normalised position runs from 0 (left, bottom) to 1 (right, top).
class ScrollRect : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // the visible window; the scroll view's own rectangle when unset
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // seconds the spring takes to bring the content back
    float elasticity = 0.1f;
    bool inertia = true;
    // share of the speed kept after one second of coasting
    float decelerationRate = 0.135f;
    // raised with the normalised position whenever the content moved
    Event<glm::vec2> onValueChanged;

    // canvas units per second
    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool dragging() const { return dragging_; }

    glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(glm::vec2 v);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
    };
    RectTransform* viewRect() const;
    // the view and the content (at least as large as the view) in the view's local space
    void GetBounds(Bounds& view, Bounds& contentBounds) const;
    // how far the content must move to sit inside its limits after moving by delta
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    void SetContentAnchoredPosition(glm::vec2 position);
    bool PointerInView(const PointerEventData& eventData, glm::vec2& local) const;

    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    bool hasPrevious_ = false;
};

}  // namespace engine::ui
