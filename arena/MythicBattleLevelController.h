#pragma once
#include "battle/BattleLevelController.h"

class FTUEHelperArena;

// The arena battle level's controller: the ordinary battle, ending in the arena's result screens
// and counting an arena win. A win's points join the arena rating and are saved with the win
// count, so a quit before the passive track opens loses nothing.
class MythicBattleLevelController : public BattleLevelController {
public:
    engine::Ref<FTUEHelperArena> ftueHelperArena;  // the tutorial's locator

    // the points a win against the picked opponent is worth, 0 without a pick
    static int OpponentReward();

protected:
    EndScreens ResultScreens(MenuUI& menu) const override;
    void CountResult(bool won) override;
};
