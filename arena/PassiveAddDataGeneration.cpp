/*
 * Finds and checks the amount ranges that the controller draws generated boosts from; a lookup
 * takes the first entry of a kind, and the check stops at the first fault and returns its index
 * and field.
 */
#include "arena/PassiveAddDataGeneration.h"

glm::vec2 PassiveAddDataGeneration::RangeOf(Passive::PassiveType type) const {
    for (const auto& entry : passiveAddDataRangeValues) {
        if (entry.passiveType == type) return entry.range;
    }
    return {0.0f, 0.0f};
}

std::string PassiveAddDataGeneration::Check() const {
    for (size_t i = 0; i < passiveAddDataRangeValues.size(); ++i) {
        const auto& entry = passiveAddDataRangeValues[i];
        const std::string at = "passiveAddDataRangeValues[" + std::to_string(i) + "]";
        const int kind = static_cast<int>(entry.passiveType);
        if (kind < 0 || kind >= Passive::BoostKindCount)
            return at + ".passiveType: " + std::to_string(kind) + " is not a boost kind";
        if (entry.range.x > entry.range.y) return at + ".range: x must not be above y";
        // a reload-speed boost shortens the ultimate's cooldown: a reduction, never a gain
        if (entry.passiveType == Passive::PassiveType::ReloadSpeed) {
            // The upper end is enough to test, since x is known not to be above y: -20 to -5
            // passes, -5 to 3 fails.
            if (entry.range.y > 0.0f) return at + ".range: a reload-speed boost is a reduction, 0 or negative";
        } else if (entry.range.x < 0.0f) {
            return at + ".range: negative";
        }
    }
    return {};
}
