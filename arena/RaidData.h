#pragma once
#include <string>
#include <vector>

#include "characters/BattleCharacterData.h"
#include "characters/FlagImage.h"

namespace Raids {

// One arena opponent: its army and what a win against it pays.
struct RaidData {
    std::string nickname;
    FlagImage countryFlag;
    int power = 0;   // the army's power as the card shows it
    int reward = 0;  // arena points a win adds to the rating
    std::vector<BattleCharacterData> battleCharacterData;  // in the order drawn
};

// The picked opponent, as it travels into the arena battle level.
struct RaidCellData {
    RaidData raidData;
};

}  // namespace Raids
