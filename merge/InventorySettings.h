#pragma once
#include <glm/glm.hpp>

#include "engine/physics/LayerMask.h"

// The tuning the three shelves share (and the mythic podium reads).
struct InventorySettings {
    // the gesture a shelf is in
    enum class MoveState { None = 0, MoveInv = 1, MoveObj = 2 };

    float distanceBetweenCells = 1.7f;
    // in thirds of the screen: 3 is the whole width (swipes) or height (carries), per frame
    float moveDeadZone = 0.05f;
    glm::vec3 moveOffset{0.0f};
    // local units the move target leads the row by, per unit of scaled pointer movement (a screen
    // is 3000 units); the easing covers a share of the lead each frame
    float inventoryMoveSmooth = 0.018f;
    // share of the way to the move target covered each frame
    float inventoryMoveInterpolation = 0.1f;
    float cathedItemMoveSmooth = 1.0f;
    float snapInvMoveTime = 0.5f;
    float inventoryHideTime = 0.3f;
    float autoJumpForce = 1.0f;
    float autoJumpTime = 1.0f;
    int cellMask = engine::LayerMask::Everything;
};
