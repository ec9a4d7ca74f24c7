#pragma once
#include "engine/core/Component.h"

namespace engine {

// How the meshes of this object and its children count in their surface's bake.
class NavMeshModifier : public Component {
public:
    enum class Area { Walkable, NotWalkable };
    // NotWalkable: solid, but no agent stands on it (props, crates, rocks)
    Area area = Area::NotWalkable;
    // left out of the bake altogether (decoration agents walk through)
    bool ignoreFromBuild = false;
};

}  // namespace engine
