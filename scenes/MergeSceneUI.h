#pragma once
#include <vector>

#include "merge/MergeSceneUIController.h"
#include "merge/SelectedObjectHolder.h"

// The merge scene's screen: its buttons, the chance bar over the barrel with the row of picture
// slots under it, and the rarity reveal panel, as an editor would have laid them out.
namespace MergeSceneUI {

struct Parts {
    MergeSceneUIController* controller = nullptr;
    std::vector<SelectedObjectHolder::KvadraticOutlines> pictureSlots;
    engine::Prefab picture;  // one picture of a slot
};

Parts Build();

}  // namespace MergeSceneUI
