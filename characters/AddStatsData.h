#pragma once
#include "characters/ElementData.h"
#include "engine/json/Fields.h"

// Seven stats, used as absolute added stats and as bonus percentages.
struct AddStatsData {
    float hp = 0.0f;
    float damage = 0.0f;
    float ultimateCooldown = 0.0f;
    float cooldown = 0.0f;
    float moveSpeed = 0.0f;
    float critChance = 0.0f;
    float critCoef = 0.0f;
    FIELDS(hp, damage, ultimateCooldown, cooldown, moveSpeed, critChance, critCoef)

    bool operator==(const AddStatsData&) const = default;
};

// The element and experience of a Mystical character.
struct MythicalAddData {
    ElementData::ElementType element = ElementData::ElementType::None;
    float xp = 0.0f;
    FIELDS(element, xp)

    bool operator==(const MythicalAddData&) const = default;
};
