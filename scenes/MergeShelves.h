#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "merge/CharactersInventoryController.h"
#include "merge/InventorySettings.h"
#include "merge/ItemsInventoryController.h"
#include "merge/MythicCharactersInventoryController.h"

// The merge scene's three shelves as an editor would have made them: each a row of cells on a
// holder, the invisible strip in front that takes presses, the plane a carried model follows
// towards the barrel, and the place below the floor it hides at.
namespace MergeShelves {

// where a shelf stands, hides and sends tapped models
struct Places {
    glm::vec3 shown{0.0f};
    glm::vec3 hidden{0.0f};
    engine::Transform* autoDropPoint = nullptr;
};

ItemsInventoryController* BuildItemsShelf(std::shared_ptr<InventorySettings> settings, const Places& places);
CharactersInventoryController* BuildCharactersShelf(std::shared_ptr<InventorySettings> settings, const Places& places);
MythicCharactersInventoryController* BuildMythicShelf(std::shared_ptr<InventorySettings> settings, const Places& places);

}  // namespace MergeShelves
