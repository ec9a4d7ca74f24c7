/*
 * Checks how a percentage row for an attacking and a target element becomes a damage factor, and
 * which pairs stay at 1 regardless of the rows.
 */
#include <gtest/gtest.h>

#include "characters/ElementData.h"

namespace {

using ElementType = ElementData::ElementType;

TEST(ElementData, DamageCoefficientFromTheFirstMatchingRow) {
    ElementData data;
    // A row's percentage is added to 1: 50 gives 1 + 0.5 = 1.5 and -25 gives 0.75. The 80 against
    // None would give 1.8 if it were used.
    data.elementDamageSettings = {{ElementType::Rock, ElementType::Shears, 50.0f},
                                  {ElementType::Shears, ElementType::Rock, -25.0f},
                                  {ElementType::Rock, ElementType::Shears, 10.0f},
                                  {ElementType::Rock, ElementType::None, 80.0f}};
    struct Case {
        ElementType attack, target;
        float coef;
    };
    const Case cases[] = {
        {ElementType::Rock, ElementType::Shears, 1.5f},   // the first of two rows counts
        {ElementType::Shears, ElementType::Rock, 0.75f},
        {ElementType::Rock, ElementType::None, 1.0f},     // no element is neutral whatever the rows say
        {ElementType::None, ElementType::Paper, 1.0f},
        {ElementType::Paper, ElementType::Rock, 1.0f},    // a pair without a row is neutral
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(data.GetElementDamageCoef(c.attack, c.target), c.coef)
            << static_cast<int>(c.attack) << " -> " << static_cast<int>(c.target);
    }
}

}  // namespace
