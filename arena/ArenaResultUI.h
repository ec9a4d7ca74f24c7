#pragma once
#include "progression/BattleEndScreenUI.h"

namespace Harlix::UI {

// The screens an arena battle ends in: the end screens' info stage only (both armies around the
// VS mark, the points counted up), then on to the passive track instead of the league board.
// The info stage's continue button leads on as its next button does, once for both.
class ArenaResultUI : public BattleEndScreenUI {
public:
    void Show() override;
    // The next button's way on: the passive track, or the merge level.
    void HideAndShowArenaBoostUI();

protected:
    // the league stage's place: what follows the result
    void OnNextPart() override { HideAndShowArenaBoostUI(); }
    virtual void LeadOn() = 0;

private:
    engine::Routine OfferContinue();
    bool ledOn_ = false;
};

// After an arena win: the opponent's points, then the passive track, whose line grows to them.
class ArenaWinUI : public ArenaResultUI {
protected:
    // the points the battle's end added to the rating with the win; no league points
    int ResultPoints() override;
    void LeadOn() override;
};

// After an arena loss: no points and no defeat counted; the passive track only while a boost
// waits there, else the merge level.
class ArenaLoseUI : public ArenaResultUI {
public:
    ArenaLoseUI() {
        isWin = false;
        countsDefeat = false;
    }

protected:
    int ResultPoints() override { return 0; }
    void LeadOn() override;
};

}  // namespace Harlix::UI
