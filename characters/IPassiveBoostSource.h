#pragma once
#include "characters/AddStatsData.h"

// The boosts the player has claimed on the passive track, as the generators and army set-ups read them.
class IPassiveBoostSource {
public:
    virtual ~IPassiveBoostSource() = default;
    // percentage by which every merge chance grows
    virtual float GetAddRarityChance() const = 0;
    // bonus percentages of the player's characters in an army
    virtual AddStatsData GetCharactersBonus() const = 0;
};

// The source in use; until the passive track sets one, there are no boosts.
const IPassiveBoostSource& PassiveBoosts();
// Sets the source (nullptr restores "no boosts"); the caller keeps it alive while it is set.
void SetPassiveBoostSource(const IPassiveBoostSource* source);
