#pragma once
#include <string>
#include <vector>

#include "arena/PassiveUnit.h"
#include "characters/AddStatsData.h"
#include "engine/json/Fields.h"

// The tracks' data: the two templates and the two live lists with the rating and the claimed
// boosts. The template asset and the live asset share this shape.
class PassiveData {
public:
    // The sums of the claimed boosts.
    struct PassiveDataValues {
        float addRarityChance = 0.0f;
        AddStatsData addStats;
    };

    std::vector<Passive::PassiveDataUnitsCouple> PassiveDataUnitCouple;  // template of the passive track
    std::vector<Passive::PassiveDataUnitsCouple> RewardDataUnitCouple;   // template of the reward ladder
    std::vector<Passive::PassiveUnitsCouple> PassiveUnitCouple;          // live passive track
    std::vector<Passive::PassiveUnitsCouple> RewardUnitCouple;           // live reward ladder
    std::vector<Passive::PassiveInfoData> Info;
    int CurrentRating = 0;
    std::vector<Passive::SelectedPassiveBuf> SelectedBuf;  // in claim order
    int generationRatingOffset = 0;
    int rewardRatingOffset = 0;
    FIELDS(PassiveDataUnitCouple, RewardDataUnitCouple, PassiveUnitCouple, RewardUnitCouple, Info, CurrentRating,
           SelectedBuf, generationRatingOffset, rewardRatingOffset)

    // Writes this data's JSON text into the passive record and saves the record.
    void Save() const;
    // Overwrites the fields from the passive record's text; false (nothing changed) when it does not read.
    bool Load();

    PassiveDataValues GetCurStats() const;
    // The bonus percentages the player's characters take into an army.
    AddStatsData GetCurStatsCharacters() const;

    // "" when every couple of the four lists has its two cells, else the list at fault
    std::string CheckCouples() const;

    // the first display entry of a kind, or none
    const Passive::PassiveInfoData* FindInfo(Passive::PassiveType type) const;

    // editor tools
    void AddBuff_Debug(const Passive::SelectedPassiveBuf& buf) { SelectedBuf.push_back(buf); }
    void ClearSelectedBuff() { SelectedBuf.clear(); }
};
