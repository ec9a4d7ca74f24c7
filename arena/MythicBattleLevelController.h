#pragma once
#include "battle/BattleLevelController.h"

// The arena battle level's controller: the ordinary battle, ending in the arena's result screens
// and counting an arena win. A win's points join the arena rating and are saved with the win
// count, so a quit before the passive track opens loses nothing.
class MythicBattleLevelController : public BattleLevelController {
public:
    // the points a win against the picked opponent is worth, 0 without a pick
    static int OpponentReward();

protected:
    void ShowEndScreens(bool won) override;
    void CountResult(bool won) override;
};
