#pragma once
#include "progression/BattleEndScreenUI.h"

namespace Harlix::UI {

// The screen of a lost battle: points taken (never below the league's floor), one item, and an
// item offer at "box_mfzs" after every second defeat of the run.
class LoseUI : public BattleEndScreenUI {
public:
    LoseUI() {
        isWin = false;
        leaguePointsFormat = "{0}";
        offerPosition = "box_mfzs";
        rewardStagePosition = glm::vec3(1998.0f);
    }
};

}  // namespace Harlix::UI
