/*
 * Turns the track data into the record's JSON text and back, and sums the claimed boosts into
 * character bonuses and a rarity chance. Loading works on a copy that must both parse and pass the
 * couple check before it replaces the live data. The sums are worked out from SelectedBuf on each
 * call, so a new claim counts at once and there is no cached total to refresh.
 */
#include "arena/PassiveData.h"

#include "foundation/SaveLoadSystem.h"

using Passive::PassiveType;

void PassiveData::Save() const {
    PassiveBufsData& record = SLS::Data().PassiveData;
    record.selectedPassiveData = engine::ToJson(*this);
    record.Save();
}

bool PassiveData::Load() {
    PassiveBufsData& record = SLS::Data().PassiveData;
    PassiveData loaded = *this;
    std::string error = engine::FromJsonOverwrite(record.selectedPassiveData, loaded);
    // Two cells per couple is a rule other code leans on: PassiveUI::DrawCouple indexes cells 0
    // and 1 without testing the size.
    if (error.empty()) error = loaded.CheckCouples();
    if (!error.empty()) {
        // Must happen before the caller rebuilds the track, since the next Save replaces this
        // text.
        record.KeepUnreadableTrack(error);
        return false;
    }
    *this = std::move(loaded);
    return true;
}

PassiveData::PassiveDataValues PassiveData::GetCurStats() const {
    PassiveDataValues values;
    values.addStats = GetCurStatsCharacters();
    for (const auto& buf : SelectedBuf) {
        if (buf.type == PassiveType::RarePersChance) values.addRarityChance += buf.boostCount;
    }
    return values;
}

AddStatsData PassiveData::GetCurStatsCharacters() const {
    AddStatsData stats;
    // Boosts of one kind add up: Damage 5 and 7.5 give 12.5. Reload-speed amounts are negative, so
    // -10 and -5 give a cooldown change of -15. The rarity chance is summed in GetCurStats
    // instead.
    for (const auto& buf : SelectedBuf) {
        switch (buf.type) {
            case PassiveType::HP: stats.hp += buf.boostCount; break;
            case PassiveType::Damage: stats.damage += buf.boostCount; break;
            case PassiveType::ReloadSpeed: stats.ultimateCooldown += buf.boostCount; break;
            case PassiveType::CreatChance: stats.critChance += buf.boostCount; break;
            case PassiveType::CreatDamage: stats.critCoef += buf.boostCount; break;
            case PassiveType::RarePersChance:
            case PassiveType::Reward:
            case PassiveType::MoreReward: break;
        }
    }
    return stats;
}

namespace {

template <class Couple>
std::string CheckTwoCells(const std::vector<Couple>& couples, const char* list) {
    for (std::size_t i = 0; i < couples.size(); ++i) {
        if (couples[i].passiveBoostCouple.size() != 2)
            return std::string(list) + "[" + std::to_string(i) + "]: a couple needs two cells";
    }
    return {};
}

}  // namespace

std::string PassiveData::CheckCouples() const {
    for (const std::string& error : {CheckTwoCells(PassiveDataUnitCouple, "PassiveDataUnitCouple"),
                                     CheckTwoCells(RewardDataUnitCouple, "RewardDataUnitCouple"),
                                     CheckTwoCells(PassiveUnitCouple, "PassiveUnitCouple"),
                                     CheckTwoCells(RewardUnitCouple, "RewardUnitCouple")}) {
        if (!error.empty()) return error;
    }
    return {};
}

const Passive::PassiveInfoData* PassiveData::FindInfo(PassiveType type) const {
    for (const auto& info : Info) {
        if (info.type == type) return &info;
    }
    return nullptr;
}
