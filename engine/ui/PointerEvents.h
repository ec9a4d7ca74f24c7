#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// What the pointer hit: the topmost raycast target under a screen position.
struct RaycastResult {
    Ref<GameObject> gameObject;
    glm::vec2 screenPosition{0.0f};
};

// The primary pointer as the event handlers see it; positions in screen pixels from the bottom left.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};         // since the last frame
    glm::vec2 pressPosition{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerPress;     // the handler of the press; it gets the release
    Ref<GameObject> rawPointerPress;  // what was hit at the press
    Ref<GameObject> pointerDrag;      // the handler of the drag
    bool eligibleForClick = false;
    bool dragging = false;
    // false: a drag begins at the first move, not after the drag threshold
    bool useDragThreshold = true;
};

// Interfaces a component implements to receive pointer events. The press, release and click go to
// the nearest handler at or above the object hit; the release and click to the one that got the press.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// at the press, to the handler that would take a drag (scroll views stop coasting here)
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine::ui
