/*
 * Sorts an object's components into typed lists in one pass of casts. Lists for a RectTransform
 * come from its cache, which searches again only when the object's component list version differs
 * from the one it last saw; a plain transform is searched on every call.
 */
#include "engine/ui/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

const UiParts& UiParts::Of(const Transform& node, UiParts& scratch) {
    if (const RectTransform* rect = RectTransform::Of(&node)) return rect->parts();
    // Find only appends, so a reused scratch must be emptied or it would keep the previous
    // object's parts.
    scratch = {};
    scratch.Find(*node.gameObject());
    return scratch;
}

bool UiParts::Counts(const Component& component) { return component.enabled() && !component.IsDestroyRequested(); }

void UiParts::Find(const GameObject& object) {
    rect = RectTransform::Of(object.transform());
    std::vector<Part<ILayoutController>> placing;
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        // The casts are independent, so one component can land in several lists.
        if (auto* g = dynamic_cast<Graphic*>(c)) graphics.push_back(g);
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) groups.push_back(g);
        if (auto* canvas = dynamic_cast<Canvas*>(c)) canvases.push_back(canvas);
        // The first mask in component order wins.
        if (auto* m = dynamic_cast<RectMask2D*>(c); m && !mask) mask = m;
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) layoutElements.push_back({c, e});
        if (auto* controller = dynamic_cast<ILayoutController*>(c))
            (controller->controlsSelf() ? layoutControllers : placing).push_back({c, controller});
        if (auto* o = dynamic_cast<LayoutElement*>(c)) layoutOverrides.push_back(o);
    }
    // Self-controlling ones stay in front: components A (placing), B (self), C (placing) end up as
    // B, A, C.
    layoutControllers.insert(layoutControllers.end(), placing.begin(), placing.end());
}

const UiParts& UiPartsCache::Get(const GameObject& object) {
    if (version_ == object.componentListVersion()) return parts_;
    parts_ = {};
    parts_.Find(object);
    version_ = object.componentListVersion();
    return parts_;
}

}  // namespace engine::ui
