/*
 * Maps an element type to its icon by comparing the image name from the element data with three
 * known names; with another name the result is null.
 */
#include "merge/ElementSprites.h"

#include "engine/ui/Sprites.h"
#include "foundation/DataHolder.h"

namespace ElementSprites {

std::shared_ptr<engine::ui::Sprite> Of(ElementData::ElementType type) {
    const std::string name = DataHolder::Instance()->elementData.GetElementImage(type);
    if (name == "element_rock") return engine::ui::Sprites::ElementRock();
    if (name == "element_shears") return engine::ui::Sprites::ElementShears();
    if (name == "element_paper") return engine::ui::Sprites::ElementPaper();
    return nullptr;
}

}  // namespace ElementSprites
