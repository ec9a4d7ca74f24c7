#pragma once
#include <array>
#include <typeinfo>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

// The transform of an interface object: a rectangle placed relative to its parent's rectangle.
// Anchors are fractions of the parent's rectangle; the pivot is a fraction of this one. The
// anchored position is the pivot's offset from the anchor reference point, and sizeDelta is
// what the size adds to the distance between the anchors.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The transform as a RectTransform, or null for a plain one (cheaper than a dynamic_cast).
    static RectTransform* Of(Transform* t) { return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr; }
    static const RectTransform* Of(const Transform* t) { return Of(const_cast<Transform*>(t)); }

    // placement
    glm::vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(glm::vec2 v);
    glm::vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(glm::vec2 v);
    // both anchors at once
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 pivot() const { return pivot_; }
    void SetPivot(glm::vec2 v);
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(glm::vec2 v);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 v);
    // the lower-left and upper-right corners relative to their anchors
    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(glm::vec2 v);
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void SetOffsetMax(glm::vec2 v);
    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();
    // Gives the rectangle this size along the axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (its origin is the pivot).
    Rect rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The world point seen at a point of this rectangle's plane; false when the plane is edge-on.
    bool WorldToLocalPoint(glm::vec3 world, glm::vec2& local) const;

    // the interface components of this object, found again only after its components change
    const UiParts& parts() const { return parts_.Get(*gameObject()); }

protected:
    void Awake() override;
    void OnTransformChanged() override;

private:
    friend struct LayoutRebuilder;
    // the parent's rectangle in its local space (empty at the origin when the parent is not a rect)
    Rect ParentRect() const;
    // Places this rectangle from the anchors and the parent's rectangle, then its children.
    void Refresh();
    void ApplyLocalPosition(glm::vec2 xy);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 size_{100.0f};
    // what this transform last knew of itself, to tell its own moves from other changes
    Transform* knownParent_ = nullptr;
    glm::vec2 knownLocal_{0.0f};
    bool applying_ = false;
    mutable UiPartsCache parts_;
    LayoutInputs layoutSeen_;
};

}  // namespace engine::ui
