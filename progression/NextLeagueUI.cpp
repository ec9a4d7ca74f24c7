/*
 * Switches the next-league card to another league, or folds it flat for a negative value. Repeated
 * calls with the same league do nothing, so it can be called often without restarting the tweens.
 */
#include "progression/NextLeagueUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void NextLeagueUI::Setup(int league) {
    if (league == lastLeague) return;
    lastLeague = league;
    engine::Transform* t = transform();
    engine::DOKill(t, true);
    if (league < 0) {
        isHide = true;
        engine::DOScaleY(t, 0.0f, 0.2f);
        return;
    }
    // The checked reference lets the callback skip a card destroyed during the tween; isHide
    // therefore clears only after unfolding.
    engine::Ref<NextLeagueUI> self(this);
    engine::DOScaleY(t, 1.0f, 0.2f).OnComplete([self] {
        if (self) self->isHide = false;
    });
    if (card) card->Setup(static_cast<LeagueValuesData::LeagueEnum>(league));
    engine::Sequence::Create()
        .Append(engine::DOScale(t, 1.1f, 0.2f))
        .Append(engine::DOScale(t, 1.0f, 0.2f));
}
