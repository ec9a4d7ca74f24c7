/*
 * Answers element lookups by scanning the loaded tables from the front, so the first matching row
 * wins.
 */
#include "characters/ElementData.h"

float ElementData::GetElementDamageCoef(ElementType attack, ElementType damagable) const {
    if (attack == ElementType::None || damagable == ElementType::None) return 1.0f;
    for (const ElementDamageSettings& row : elementDamageSettings) {
        // The percentage is signed: 50 gives 1.5 and -25 gives 0.75.
        if (row.attackType == attack && row.damageType == damagable) return 1.0f + row.damagePercent / 100.0f;
    }
    return 1.0f;
}

std::string ElementData::GetElementImage(ElementType type) const {
    for (const ElementImage& image : elementImages) {
        if (image.type == type) return image.sprite;
    }
    return {};
}
