/*
 * Keeps the boost source behind a pointer that falls back to a zero-boost object, so generators
 * apply boosts without asking whether a source is set.
 */
#include "characters/IPassiveBoostSource.h"

namespace {

class NoPassiveBoosts : public IPassiveBoostSource {
public:
    float GetAddRarityChance() const override { return 0.0f; }
    AddStatsData GetCharactersBonus() const override { return {}; }
};

const NoPassiveBoosts noBoosts;
const IPassiveBoostSource* current = &noBoosts;

}  // namespace

const IPassiveBoostSource& PassiveBoosts() { return *current; }

void SetPassiveBoostSource(const IPassiveBoostSource* source) { current = source ? source : &noBoosts; }
