#pragma once
#include <string>
#include <vector>

#include "engine/json/Fields.h"

// The three elements and the damage rule between them.
struct ElementData {
    enum class ElementType : int { None = 0, Rock = 1, Shears = 2, Paper = 3 };

    // the icon of an element, by sprite name
    struct ElementImage {
        ElementType type = ElementType::None;
        std::string sprite;
        FIELDS(type, sprite)
    };

    // one ordered pair (attacker, target) that changes damage by a signed percentage
    struct ElementDamageSettings {
        ElementType attackType = ElementType::None;
        ElementType damageType = ElementType::None;
        float damagePercent = 0.0f;
        FIELDS(attackType, damageType, damagePercent)
    };

    std::vector<ElementImage> elementImages;
    std::vector<ElementDamageSettings> elementDamageSettings;
    FIELDS(elementImages, elementDamageSettings)

    // Multiplier of a hit's damage; a pair without a row, or without an element, is neutral.
    float GetElementDamageCoef(ElementType attack, ElementType damagable) const;
    // The sprite name of the element's icon; empty when there is none.
    std::string GetElementImage(ElementType type) const;
};
