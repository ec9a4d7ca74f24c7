#pragma once
#include "foundation/GameC.h"

// Until the fading curtain exists: closes at once, so every level request still loads.
class StandInCurtain : public engine::Component {
protected:
    void Start() override {
        if (GameC* game = GameC::Instance())
            token_ = game->OnShowFadeUI.Add([] {
                if (GameC* g = GameC::Instance()) g->InvokeOnStartLevelLoading();
            });
    }
    void OnDestroy() override {
        if (GameC* game = GameC::Instance()) game->OnShowFadeUI.Remove(token_);
    }

private:
    engine::Event<>::Token token_ = 0;
};
