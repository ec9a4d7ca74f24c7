#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// Fades and locks a whole subtree of the interface at once.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // groups above this one stop counting
    bool ignoreParentGroups = false;

    // the product of the alphas of the groups over this object (itself included)
    static float AlphaOf(const GameObject& object);
    // false when a group over the object turns interaction or raycasts off
    static bool InteractableOf(const GameObject& object);
    static bool BlocksRaycastsOf(const GameObject& object);
};

}  // namespace engine::ui
