#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

// Turns the primary pointer into events for the interface: each frame it reads the engine's
// input, finds the topmost raycast target under the pointer and calls the handlers.
class EventSystem : public Component {
public:
    // pixels the pointer must move after the press before a drag begins
    int pixelDragThreshold = 10;

    // The pointer's state this frame, as read from the input (tests hand it in directly).
    struct PointerInput {
        bool down = false;  // pressed this frame
        bool held = false;  // is down
        bool up = false;    // released this frame
        glm::vec2 position{0.0f};
    };
    void ProcessPointer(const PointerInput& input);

    // the enabled event system that came last, or null
    static EventSystem* current();
    // Raycast targets under a screen position, topmost first.
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPosition);
    // whether the pointer, while down (or at its release), is over a raycast target of the interface
    bool IsPointerOverGameObject() const { return static_cast<bool>(pointer_.pointerCurrentRaycast.gameObject); }
    const PointerEventData& pointer() const { return pointer_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void Drag(PointerEventData& data);

    PointerEventData pointer_;
    bool pressed_ = false;
};

}  // namespace engine::ui
