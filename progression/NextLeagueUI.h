#pragma once
#include "progression/LeagueUIPartLocation.h"

// The card above the league board naming the next league above the rows in view; -1 folds it away.
class NextLeagueUI : public engine::Component {
public:
    engine::Ref<LeagueUIPartLocation> card;
    bool isHide = false;
    int lastLeague = -1;

    void Setup(int league);
};
