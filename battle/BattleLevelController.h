#pragma once
#include "foundation/MonoSingleton.h"

// The ordinary battle of the battle level, from the confirmed army to the end screen.
class BattleLevelController : public MonoSingleton<BattleLevelController> {
public:
    // the current battle's tally, zeroed when the controller is made
    static inline int ability_usedCount = 0;
    static inline float ability_dmg_dealt = 0.0f;
    static inline float direct_dmg_dealt = 0.0f;
    static inline float ability_dmg_get = 0.0f;
    static inline float direct_dmg_get = 0.0f;

    bool isBattleEnd = false;  // the end has begun
    bool isSlowTimeNow = false;  // an ultimate runs
};
