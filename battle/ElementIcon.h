#pragma once
#include <memory>

#include "characters/ElementData.h"
#include "engine/ui/Sprite.h"

// The icon of an element (Rock, Shears, Paper); none for None.
std::shared_ptr<engine::ui::Sprite> ElementIcon(ElementData::ElementType element);
