#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

// Base of the controls the player presses: tracks the press and shows it on a target graphic,
// by tint or by a small squash, and greys out while not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    struct ColorBlock {
        Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    // the graphic the transition shows on; the object's own graphic when unset
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    float pressedScale = 0.92f;

    // interactable, and no canvas group above turns interaction off
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override { ApplyTransition(); }
    void ApplyTransition();

private:
    bool pressed_ = false;
    // the scale before the squash, and the one it set, to give back only what it took
    glm::vec3 scaleBeforePress_{1.0f};
    glm::vec3 squashedScale_{1.0f};
    bool squashed_ = false;
};

}  // namespace engine::ui
