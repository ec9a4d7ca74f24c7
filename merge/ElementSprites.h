#pragma once
#include <memory>

#include "characters/ElementData.h"
#include "engine/ui/Sprite.h"

// The icon of an element, as the element rows of the data name it.
namespace ElementSprites {
// the sprite of the first element row of that type; none for an element without a row
std::shared_ptr<engine::ui::Sprite> Of(ElementData::ElementType type);
}  // namespace ElementSprites
