#pragma once
#include <glm/glm.hpp>

#include "merge/MergeSceneController.h"
#include "merge/MythicalUpgradeController.h"

// The mythic upgrade of the merge scene as an editor would have made it: the podium that rises in
// the barrel's place behind two floor doors, the ring of waypoints fed characters circle along,
// the effects, and the upgrade screen with its buttons.
namespace MythicUpgradeScene {

struct Places {
    glm::vec3 barrel{0.0f};  // the podium rises here
    glm::vec3 shelf{0.0f};   // a held pointer here works the shelves, not the turn of the podium character
    engine::Transform* barrelBody = nullptr;
    engine::Collider* barrelRayCatcher = nullptr;
};

MythicalUpgradeController* Build(MergeSceneController& merge, const Places& places);

}  // namespace MythicUpgradeScene
