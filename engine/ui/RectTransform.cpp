/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position. The
 * setters change their fields and end in Refresh, which works both out and hands a new size on to
 * the child rectangles. OnTransformChanged goes the other way, turning a local position set from
 * outside into an anchored position. knownParent_, knownLocal_ and applying_ let it tell such
 * changes from the ones made here.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

void RectTransform::SetAnchorMin(glm::vec2 v) {
    anchorMin_ = v;
    Refresh();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
    anchorMax_ = v;
    Refresh();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Refresh();
}

void RectTransform::SetPivot(glm::vec2 v) {
    pivot_ = v;
    Refresh();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    Refresh();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
    sizeDelta_ = v;
    Refresh();
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    // Keeps the upper-right corner in place. With pivot 0.5, size delta 100 and position 0,
    // raising the offset from -50 to -30 gives size delta 80 and position 10, and the other offset
    // stays 50.
    anchoredPosition_ += delta * (glm::vec2(1.0f) - pivot_);
    Refresh();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += delta * pivot_;
    Refresh();
}

void RectTransform::Stretch() {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    anchoredPosition_ = glm::vec2(0.0f);
    sizeDelta_ = glm::vec2(0.0f);
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect parent = ParentRect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    // Refresh adds the anchor distance back: in a parent 400 wide with anchors 0 and 1, a size of
    // 300 needs a delta of -100.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    Refresh();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const glm::mat4 m = LocalToWorld();
    auto world = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {world(r.xMin(), r.yMin()), world(r.xMin(), r.yMax()), world(r.xMax(), r.yMax()), world(r.xMax(), r.yMin())};
}

bool RectTransform::WorldToLocalPoint(glm::vec3 world, glm::vec2& local) const {
    const glm::mat4 inverse = WorldToLocal();
    const glm::vec3 p = glm::vec3(inverse * glm::vec4(world, 1.0f));
    local = glm::vec2(p);
    // `local` is written even when the result is false, so callers must test the result before
    // using it.
    return std::isfinite(p.x) && std::isfinite(p.y);
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = RectTransform::Of(parent())) return p->rect();
    // With an empty parent the anchors have no effect: the size is sizeDelta and the local
    // position is the anchored position.
    return {};
}

void RectTransform::Awake() {
    knownParent_ = parent();
    Refresh();
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    const glm::vec2 local(localPosition());
    if (parent() != knownParent_) {
        // a move that kept the world pose changed the local position: the anchored position follows it
        const bool keptLocal = local == knownLocal_;
        knownParent_ = parent();
        if (!keptLocal) {
            const Rect p = ParentRect();
            // The position formula of Refresh solved for the anchored position, so the Refresh
            // below lands on the same spot under the new parent.
            anchoredPosition_ = local - (p.min() + p.size() * glm::mix(anchorMin_, anchorMax_, pivot_));
        }
        Refresh();
        return;
    }
    if (local != knownLocal_) {
        // moved through the plain transform (a tween on the local position, say)
        const Rect p = ParentRect();
        // No Refresh is needed: a move leaves the size alone, and children are placed relative to
        // this rectangle's pivot.
        anchoredPosition_ = local - (p.min() + p.size() * glm::mix(anchorMin_, anchorMax_, pivot_));
        knownLocal_ = local;
    }
}

void RectTransform::ApplyLocalPosition(glm::vec2 xy) {
    // Noted before the early return, so a later notice compares against the current placement even
    // if nothing had to be written.
    knownLocal_ = xy;
    const glm::vec3 current = localPosition();
    if (current.x == xy.x && current.y == xy.y) return;
    applying_ = true;
    SetLocalPosition(glm::vec3(xy, current.z));
    applying_ = false;
}

void RectTransform::Refresh() {
    knownParent_ = parent();
    const Rect p = ParentRect();
    const glm::vec2 oldSize = size_;
    const glm::vec2 oldMin = rect().min();
    // Anchors 0.25 and 0.75 in a parent 400 wide with a delta of -20 give a width of 180.
    size_ = p.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    ApplyLocalPosition(p.min() + p.size() * glm::mix(anchorMin_, anchorMax_, pivot_) + anchoredPosition_);
    if (size_ == oldSize && rect().min() == oldMin) return;
    for (Transform* child : children())
        if (RectTransform* r = RectTransform::Of(child)) r->Refresh();
}

}  // namespace engine::ui
