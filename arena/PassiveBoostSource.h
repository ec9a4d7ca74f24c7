#pragma once
#include "arena/PassiveData.h"
#include "characters/IPassiveBoostSource.h"

// The claimed boosts of a live track, read fresh on every call.
class PassiveBoostSource : public IPassiveBoostSource {
public:
    explicit PassiveBoostSource(const PassiveData& data) : data_(data) {}
    float GetAddRarityChance() const override { return data_.GetCurStats().addRarityChance; }
    AddStatsData GetCharactersBonus() const override { return data_.GetCurStatsCharacters(); }

private:
    const PassiveData& data_;
};
