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
    const std::string error = engine::FromJsonOverwrite(record.selectedPassiveData, loaded);
    if (!error.empty()) {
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

const Passive::PassiveInfoData* PassiveData::FindInfo(PassiveType type) const {
    for (const auto& info : Info) {
        if (info.type == type) return &info;
    }
    return nullptr;
}
