#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "merge/SelectedObjectHolder.h"

// The barrel of the merge scene, as an editor would have made it: a wooden tub of staves with
// water inside, the orbit its objects circle on, the box restored objects appear in, the
// tornado, the picture camera and the catcher that drops are released over.
namespace MergeBarrel {

struct Parts {
    SelectedObjectHolder* holder = nullptr;
    engine::Transform* mouth = nullptr;  // where tapped models jump to
};

// `pictureSlots` and `picture` are the screen's row of picture slots and one picture of it.
Parts Build(const glm::vec3& at, std::vector<SelectedObjectHolder::KvadraticOutlines> pictureSlots, engine::Prefab picture);

}  // namespace MergeBarrel
