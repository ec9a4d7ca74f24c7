/*
 * Picks the sprite for an element; None or an unlisted value yields null, so callers must accept
 * an empty icon.
 */
#include "battle/ElementIcon.h"

#include "engine/ui/Sprites.h"

std::shared_ptr<engine::ui::Sprite> ElementIcon(ElementData::ElementType element) {
    using E = ElementData::ElementType;
    switch (element) {
        case E::Rock: return engine::ui::Sprites::ElementRock();
        case E::Shears: return engine::ui::Sprites::ElementShears();
        case E::Paper: return engine::ui::Sprites::ElementPaper();
        case E::None: break;
    }
    return nullptr;
}
