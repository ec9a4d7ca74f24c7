#pragma once
#include "engine/json/Fields.h"

// The weighting of the reward item lottery (the reward generator's drop settings).
struct ItemsDropSettings {
    float newItemDropCoef = 0.0f;
    float dropCoefChangePerStep = 0.0f;
    float minDropCoef = 0.0f;
    FIELDS(newItemDropCoef, dropCoefChangePerStep, minDropCoef)
};
