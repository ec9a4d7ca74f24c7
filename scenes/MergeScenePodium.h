#pragma once
#include <glm/glm.hpp>

#include "merge/PodiumStage.h"

// The stage at the barrel's place, as an editor would have made it: two hatch doors in the floor
// and a round podium below them with its glow.
namespace MergeScenePodium {

// `at`: the middle of the hatch on the floor
PodiumStage* Build(const glm::vec3& at);

}  // namespace MergeScenePodium
