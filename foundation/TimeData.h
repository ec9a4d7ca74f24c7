#pragma once
#include "foundation/BaseSaveLoadData.h"

// The arena's reroll timer. A plain number, not a cell: it is saved only when its owner calls Save.
struct TimeData : SaveRecord<TimeData> {
    TimeData() : SaveRecord("TimeData") {}

    float rerollArenaTime = 0.0f;

    FIELDS(rerollArenaTime)
};
