/*
 * Stores hand-set minimum, preferred and flexible sizes for one object and hands them to whatever
 * reads its layout opinions. Values are returned just as they were set, with no clamping, and the
 * setters do not start a layout themselves.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

// Overrides the sizes a layout group reads for its object; -1 leaves a size to the object's content.
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;

    void SetMinWidth(float v) { minWidth_ = v; }
    void SetMinHeight(float v) { minHeight_ = v; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    // above the content's own opinion
    int layoutPriority() const override { return 1; }

private:
    // Every size starts at -1, so a new element overrides nothing until a setter is called. Zero
    // is different: it is a real opinion, asking for no space.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
};

}  // namespace engine::ui
