/*
 * Moves its direct children to the scene root every frame, keeping their world placement.
 */
#include "foundation/Spliter.h"

#include <vector>

#include "engine/core/Transform.h"

void Spliter::Update() {
    // Copied, because SetParent changes the child list while the loop runs.
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) child->SetParent(nullptr, true);
}
