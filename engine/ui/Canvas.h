#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine::ui {

class RectTransform;

// The root of a tree of interface objects. A screen-space canvas covers the screen (in canvas
// units, scaled by its CanvasScaler); a world-space canvas is a rectangle in the 3D world seen
// through its camera. Canvases paint in ascending sortingOrder, objects inside in sibling order.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // a canvas inside another: paint (and take the pointer) at its own sorting order instead of
    // in its place in the outer canvas's hierarchy
    bool overrideSorting = false;
    // world space: the camera that shows the canvas and turns pointer positions into rays
    // (the main camera when unset)
    Ref<Camera> worldCamera;

    RectTransform* rectTransform() const;
    // canvas units to screen pixels (screen space)
    float scaleFactor() const { return scaleFactor_; }

    // Fits a screen-space canvas to the screen and lays out again what changed in its tree (each
    // frame, after the updates).
    void UpdateLayout();

    // Screen pixels (origin bottom left) of a world point of this canvas; z is the distance in
    // front of the camera (world space) or 1 (screen space). A nested canvas projects as its root.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec2 WorldToScreen(glm::vec3 world) const { return glm::vec2(WorldToScreenPoint(world)); }
    // The same for a canvas known to be a root, worked out once for the many corners of a paint.
    struct ToScreen {
        std::optional<Camera::ScreenProjection> camera;  // none: canvas space is the screen
        glm::vec3 operator()(const glm::vec3& world) const { return camera ? (*camera)(world) : glm::vec3(world.x, world.y, 1.0f); }
    };
    ToScreen RootToScreen() const;
    // The point of the rectangle's plane under a screen position, in the rectangle's local space.
    bool ScreenToLocal(const RectTransform& rect, glm::vec2 screen, glm::vec2& local) const;

    // The active canvases that paint on their own (roots, and nested ones with overrideSorting),
    // lowest sortingOrder first, then in creation order.
    static std::vector<Canvas*> ActiveCanvases();
    // The root canvas an object belongs to (its screen, scale and camera), or nullptr.
    static Canvas* Of(const GameObject& object);
    // Whether the object's subtree is left out of the canvas that paints its parent: a disabled
    // canvas shows nothing, an overriding one paints by itself.
    static bool PaintsApart(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    const Camera* ViewCamera() const;
    float scaleFactor_ = 1.0f;
    float laidOutAtScale_ = 0.0f;  // 0: never laid out whole
};

}  // namespace engine::ui
