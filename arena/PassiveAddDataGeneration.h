#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "arena/PassiveType.h"
#include "engine/json/Fields.h"

// The amount range of each boost kind for the generated couples of the passive track.
struct PassiveAddDataGeneration {
    struct PassiveAdddataRange {
        Passive::PassiveType passiveType = Passive::PassiveType::ReloadSpeed;
        glm::vec2 range{0.0f, 0.0f};  // x lowest, y highest, both included
        FIELDS(passiveType, range)
    };

    std::string comment =
        " 0 - ReloadSpeed,        1 - Damage,        2 - HP,        3 - CreatChance,        4 - CreatDamage,        5 - "
        "RarePersChance";
    std::vector<PassiveAdddataRange> passiveAddDataRangeValues;
    FIELDS(comment, passiveAddDataRangeValues)

    // The first range of the kind; (0, 0) when the kind has none.
    glm::vec2 RangeOf(Passive::PassiveType type) const;
    // "" when usable, else the field at fault.
    std::string Check() const;
};
