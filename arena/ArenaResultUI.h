#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "progression/BattleEndScreenUI.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Harlix::UI {

// The screens an arena battle ends in: the end screens' first stage only (both armies as
// portraits around the VS mark and the points counted up), then on to the passive track.
// Both the next button and the continue button lead on, once.
class ArenaResultUI : public BattleEndScreenUI {
public:
    engine::Ref<engine::ui::CanvasGroup> firstPart;
    engine::Prefab charaterUiPrefab;  // a portrait: a RawImage with a frame Image behind it
    engine::Ref<engine::ui::RectTransform> playerArmyParrent, enemyArmyParrent;
    engine::Ref<engine::ui::Button> nextPartButton;  // on to the passive track
    engine::Ref<engine::Transform> vsSprite;
    engine::Ref<engine::ui::Text> arenaPointsText;
    engine::Ref<engine::ui::Button> continueButtonInfoPart;
    Portraits playerArmyTexture;  // the chosen cards' portraits, in army order

    void SetData(const Army& player, const Cards& cards, const Army& enemy, const Portraits& portraits) override;
    void Show() override;
    void Hide() override;
    // The next button's way on: the passive track or the merge level.
    void HideAndShowArenaBoostUI();

protected:
    void Start() override;
    // the points the label counts to
    virtual int Points() const = 0;
    // what follows the screen
    virtual void LeadOn() = 0;

private:
    engine::Routine InfoStage();
    void FillRow(engine::ui::RectTransform* row, const Army& army, const Portraits& portraits);
    bool leaving_ = false;
};

// After an arena win: the opponent's points, then the passive track, whose line grows to them.
class ArenaWinUI : public ArenaResultUI {
public:
    void Show() override;

protected:
    int Points() const override;
    void LeadOn() override;
};

// After an arena loss: no points; the passive track only while a boost waits there.
class ArenaLoseUI : public ArenaResultUI {
public:
    void Show() override;

protected:
    int Points() const override { return 0; }
    void LeadOn() override;
};

}  // namespace Harlix::UI
