#pragma once
#include <glm/glm.hpp>

#include "merge/ChangeInventoryType.h"

// The row of shelf tabs under the shelves, as an editor would have made it: the items,
// characters and mythic tabs, each with a lit and a plain look, the two layouts and the place
// below the floor the row hides at.
ChangeInventoryType* BuildShelfSwitch(const glm::vec3& shown, const glm::vec3& hidden);
