/*
 * Lays out the outermost canvas of a hierarchy, converts points between world, screen and
 * rectangle, and lists canvases in sorting order. Layout runs on enabling and again in every
 * LateUpdate. Of finds the outermost canvas, and nested ones leave layout and conversions to it.
 * Each layout pass recomputes scaleFactor_ and compares it with laidOutAtScale_ to choose a full
 * or partial rebuild.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(transform()); }

void Canvas::OnEnable() {
    CanvasPainter::Get().canvases.Add(this);
    // A scale of 0 matches no usable one, so enabling forces a full rebuild.
    laidOutAtScale_ = 0.0f;
    UpdateLayout();
}

void Canvas::OnDisable() { CanvasPainter::Get().canvases.Remove(this); }

void Canvas::LateUpdate() { UpdateLayout(); }

void Canvas::UpdateLayout() {
    RectTransform* rect = rectTransform();
    // a canvas inside another is laid out with the outer one
    if (!rect || Of(*gameObject()) != this) return;
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
        scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
        rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect->SetPivot(glm::vec2(0.5f));
        // The size is in canvas units: a 1920 by 1080 screen at scale 2 gives 960 by 540, which
        // the local scale below brings back to full pixels. The position stays in pixels, here
        // (960, 540), the screen's middle.
        rect->SetSizeDelta(screen / scaleFactor_);
        rect->SetAnchoredPosition(screen * 0.5f);
        if (rect->localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) rect->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        const glm::vec3 scale(scaleFactor_, scaleFactor_, 1.0f);
        if (rect->localScale() != scale) rect->SetLocalScale(scale);
    } else {
        scaleFactor_ = 1.0f;
    }
    // letters are measured at the canvas's pixel size: a new scale measures every label anew
    if (scaleFactor_ != laidOutAtScale_) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        laidOutAtScale_ = scaleFactor_;
    } else {
        LayoutRebuilder::RebuildChanged(*rect);
    }
}

const Camera* Canvas::ViewCamera() const {
    if (const Camera* camera = worldCamera.Get()) return camera;
    return Camera::main();
}

glm::vec3 Canvas::WorldToScreenPoint(glm::vec3 world) const {
    const Canvas* root = Of(*gameObject());
    // The outermost canvas's render mode and camera decide, whatever a nested canvas has set.
    return (root ? root : this)->RootToScreen()(world);
}

Canvas::ToScreen Canvas::RootToScreen() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return {};
    if (const Camera* camera = ViewCamera()) return {camera->screenProjection()};
    return {};
}

bool Canvas::ScreenToLocal(const RectTransform& rect, glm::vec2 screen, glm::vec2& local) const {
    if (const Canvas* root = Of(*gameObject()); root && root != this) return root->ScreenToLocal(rect, screen, local);
    const Camera* camera = renderMode == RenderMode::WorldSpace ? ViewCamera() : nullptr;
    // Without a camera the pixel itself serves as a world point at z 0.
    if (!camera) return rect.WorldToLocalPoint(glm::vec3(screen, 0.0f), local);
    // a world-space rectangle: where the camera's ray through the pixel meets its plane
    const Ray ray = camera->ScreenPointToRay(screen);
    const std::array<glm::vec3, 4> corners = rect.GetWorldCorners();
    // The normal is left unnormalised, as its length cancels in the division for distance. For a
    // plane at z 5, a ray from the origin along (0, 0, 1) and normal (0, 0, 2), facing is 2 and
    // distance 10 / 2 = 5.
    const glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[3] - corners[0]);
    const float facing = glm::dot(normal, ray.direction);
    // An edge-on or collapsed rectangle gives no usable crossing, and dividing by facing would
    // blow up.
    if (std::abs(facing) < 1e-9f) return false;
    const float distance = glm::dot(normal, corners[0] - ray.origin) / facing;
    // The plane lies behind the ray's origin.
    if (distance < 0.0f) return false;
    return rect.WorldToLocalPoint(ray.origin + ray.direction * distance, local);
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    if (!Engine::HasCurrent()) return out;
    CanvasPainter::Get().canvases.ForEach([&out](Canvas* canvas) {
        // A nested canvas is listed only when it overrides sorting.
        if (Of(*canvas->gameObject()) == canvas || canvas->overrideSorting) out.push_back(canvas);
    });
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Equal sorting orders fall back to creation order, older first.
        return a->gameObject()->creationIndex() < b->gameObject()->creationIndex();
    });
    return out;
}

// Walks all the way to the root without stopping at a match, so the last canvas found is the
// outermost. For a label under canvas B inside canvas A the result is A; without any canvas it is
// null.
Canvas* Canvas::Of(const GameObject& object) {
    Canvas* found = nullptr;
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const RectTransform* rect = RectTransform::Of(t);
        // a plain transform (a model carrying a world label) is asked for a canvas alone
        if (!rect) {
            if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
            continue;
        }
        for (Canvas* c : rect->parts().canvases)
            if (!c->IsDestroyRequested()) {
                found = c;
                break;
            }
    }
    return found;
}

// Looks at the object's own canvases only, not its parents': true when one is disabled or
// overrides sorting.
bool Canvas::PaintsApart(const GameObject& object) {
    UiParts scratch;
    for (const Canvas* c : UiParts::Of(*object.transform(), scratch).canvases)
        if (!c->IsDestroyRequested() && (!c->enabled() || c->overrideSorting)) return true;
    return false;
}

}  // namespace engine::ui
