#pragma once
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Something with a size of its own for the layout to respect: a label, an image, a layout group.
// A negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, before the sizes along the axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // the highest priority that has an opinion wins
    virtual int layoutPriority() const { return 0; }
};

// Something that sets sizes and positions: layout groups (of children) and size fitters (of itself).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Called parents first, after the layout input of the axis was calculated.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // a controller of its own rectangle runs before those of its children on the same object
    virtual bool controlsSelf() const { return false; }
    // Appends the settings its placing depends on (spacing, padding, fit modes), so that a
    // change of one lays the object out again.
    virtual void AppendSettings(std::vector<float>& /*out*/) const {}
};

// Reads the combined layout opinion of the enabled layout elements on an object.
struct LayoutUtility {
    static float GetMinSize(const RectTransform& rect, RectTransform::Axis axis);
    // never below the minimum
    static float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis);
    // all three at once
    static void GetSizes(const RectTransform& rect, RectTransform::Axis axis, float& min, float& preferred, float& flexible);
    // whether a LayoutElement asks the parent's layout to leave the object alone
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine::ui
