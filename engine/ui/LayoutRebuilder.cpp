/*
 * Lays out a tree of rectangles in four passes over one parents-first list, then stores on each
 * visited rectangle a snapshot of the inputs its layout used. RebuildChanged takes fresh
 * snapshots, compares them with the stored ones, raises each difference to the highest object it
 * can affect, and runs the passes only from there. The snapshot, layoutSeen_, links the two paths,
 * so both fill it through the same walk and the same ReadInputs; if they differed, unchanged
 * objects would look changed.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

namespace {

bool Counts(const UiParts::Part<ILayoutController>& c) { return UiParts::Counts(*c.component); }
bool Counts(const UiParts::Part<ILayoutElement>& e) { return UiParts::Counts(*e.component); }

// whether the object has a layout group that places its children
bool PlacesChildren(const UiParts& parts) {
    return std::any_of(parts.layoutControllers.begin(), parts.layoutControllers.end(),
                       [](const auto& c) { return Counts(c) && !c.as->controlsSelf(); });
}

bool PlacesChildren(const Transform* t) {
    const RectTransform* rect = RectTransform::Of(t);
    return rect && PlacesChildren(rect->parts());
}

// the active rectangles of the tree with their parts, parents before children
void Collect(Transform& t, std::vector<const UiParts*>& out) {
    // An inactive object cuts off its whole subtree, even children that are active themselves.
    if (!t.gameObject()->activeSelf()) return;
    // a plain transform has no layout of its own
    if (const RectTransform* rect = RectTransform::Of(&t)) out.push_back(&rect->parts());
    for (Transform* child : t.children()) Collect(*child, out);
}

// What the object's layout depends on now; `readByParent`: a group above places the object.
void ReadInputs(const RectTransform& rect, const UiParts& parts, bool readByParent, LayoutInputs& out) {
    out.Clear();
    bool placesChildren = false, sizesItself = false;
    for (const auto& c : parts.layoutControllers) {
        if (!Counts(c)) continue;
        out.identities.push_back(c.component);
        c.as->AppendSettings(out.numbers);
        (c.as->controlsSelf() ? sizesItself : placesChildren) = true;
    }
    // Element sizes matter only if a group above or a controller on this object reads them. A
    // label under a plain parent can therefore change its text without causing a layout.
    if (readByParent || sizesItself) {
        for (const auto& e : parts.layoutElements) {
            if (!Counts(e)) continue;
            const ILayoutElement& l = *e.as;
            out.identities.push_back(e.component);
            out.numbers.insert(out.numbers.end(), {l.minWidth(), l.preferredWidth(), l.flexibleWidth(), l.minHeight(),
                                                   l.preferredHeight(), l.flexibleHeight(), static_cast<float>(l.layoutPriority())});
        }
    }
    // A group divides its own size among its children, so a resize from outside must count as a
    // changed input too.
    if (placesChildren) {
        const glm::vec2 size = rect.rect().size();
        out.numbers.insert(out.numbers.end(), {size.x, size.y});
        for (const Transform* child : rect.children()) {
            // Children are noted by address and in order, so adding, removing or swapping two of
            // them makes the snapshots differ.
            out.identities.push_back(child);
            const RectTransform* childRect = RectTransform::Of(child);
            out.numbers.push_back(child->gameObject()->activeSelf() ? 1.0f : 0.0f);
            out.numbers.push_back(childRect && LayoutUtility::IgnoresLayout(*childRect) ? 1.0f : 0.0f);
            // where the group put the child: a child moved by hand goes back into its place
            if (childRect)
                out.numbers.insert(out.numbers.end(), {childRect->anchoredPosition().x, childRect->anchoredPosition().y,
                                                       childRect->sizeDelta().x, childRect->sizeDelta().y});
        }
    }
}

// Visits the active rectangles of the tree with whether their parent places them.
template <class F>
void ForEachRect(Transform& t, bool readByParent, F&& visit) {
    if (!t.gameObject()->activeSelf()) return;
    // Stays false for a plain transform, so a rectangle below one is not counted as placed by a
    // group further up.
    bool places = false;
    if (RectTransform* rect = RectTransform::Of(&t)) {
        const UiParts& parts = rect->parts();
        visit(*rect, parts, readByParent);
        places = PlacesChildren(parts);
    }
    for (Transform* child : t.children()) ForEachRect(*child, places, visit);
}

// the highest object whose layout the change of `rect` reaches: up through the groups that place it
RectTransform* LayoutRootOf(RectTransform* rect, const RectTransform& top) {
    // PlacesChildren is false for a null or plain parent, so the step up never yields null. With a
    // label in a row inside a column, both of them groups, a changed label leads to the column; if
    // the row ignores layout, the climb ends at the row.
    while (rect != &top && PlacesChildren(rect->parent()) && !LayoutUtility::IgnoresLayout(*rect))
        rect = RectTransform::Of(rect->parent());
    return rect;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<const UiParts*> nodes;
    if (root.gameObject()->activeInHierarchy()) Collect(root, nodes);
    const auto elements = [](const UiParts* n, auto&& f) {
        for (const auto& e : n->layoutElements)
            if (Counts(e)) f(*e.as);
    };
    const auto controllers = [](const UiParts* n, auto&& f) {
        for (const auto& c : n->layoutControllers)
            if (Counts(c)) f(*c.as);
    };
    // Walking the list backwards reaches children before their parents, so a group can add up
    // inputs its children have already calculated.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) elements(*it, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    // Forwards, a nested group gets its width from its parent before it shares that width out
    // among its own children.
    for (const UiParts* n : nodes) controllers(n, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) elements(*it, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    for (const UiParts* n : nodes) controllers(n, [](ILayoutController& c) { c.SetLayoutVertical(); });
    // Must come after the passes: the snapshot holds child positions and sizes the passes have
    // just written, and an earlier one would make the next RebuildChanged take them for changes.
    RecordInputs(root);
}

// The starting flag comes from the root's real parent, so a root inside a group records the same
// inputs as a walk begun higher up.
void LayoutRebuilder::RecordInputs(RectTransform& root) {
    ForEachRect(root, PlacesChildren(root.parent()),
                [](RectTransform& rect, const UiParts& parts, bool read) { ReadInputs(rect, parts, read, rect.layoutSeen_); });
}

// Collects first and lays out afterwards, so the comparison is not disturbed by positions written
// halfway through the walk.
void LayoutRebuilder::RebuildChanged(RectTransform& root) {
    std::vector<RectTransform*> changed;
    LayoutInputs now;
    ForEachRect(root, PlacesChildren(root.parent()), [&](RectTransform& rect, const UiParts& parts, bool read) {
        ReadInputs(rect, parts, read, now);
        if (now == rect.layoutSeen_) return;
        changed.push_back(LayoutRootOf(&rect, root));
        // The swap stores the new snapshot and leaves the old one in `now`, whose contents
        // ReadInputs clears at the next visit.
        std::swap(now, rect.layoutSeen_);
    });
    if (changed.empty()) return;
    // Sorting by address only serves to bring duplicates together: two changed labels in one group
    // give the same layout root, which should run once.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (RectTransform* rect : changed) {
        // a change inside another that is laid out anyway
        const bool inside = std::any_of(changed.begin(), changed.end(),
                                        [rect](const RectTransform* other) { return other != rect && rect->IsChildOf(other); });
        if (!inside) ForceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace engine::ui
