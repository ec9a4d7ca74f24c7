#pragma once
#include <glm/glm.hpp>

#include "merge/MergeSceneController.h"
#include "merge/MythicalUpgradeController.h"

// The mythic upgrade of the merge scene as an editor would have made it: the character's place on
// the stage's podium, the ring of waypoints fed characters circle along, the effects, and the
// upgrade screen with its buttons.
namespace MythicUpgradeScene {

struct Places {
    glm::vec3 shelf{0.0f};  // a held pointer here works the shelves, not the turn of the podium character
    PodiumStage* stage = nullptr;
    SelectedObjectHolder* barrel = nullptr;
    LeagueScreenConteroller* leagueBadge = nullptr;
};

MythicalUpgradeController* Build(MergeSceneController& merge, const Places& places);

}  // namespace MythicUpgradeScene
