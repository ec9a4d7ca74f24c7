#pragma once
#include <string>
#include <vector>

#include "arena/MiddleSquare.h"
#include "arena/PassiveCell.h"
#include "arena/PassiveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

// The two cards of one couple on a track screen.
struct PassiveCellsCouple {
    engine::Ref<Passive::PassiveCell> leftCell;
    engine::Ref<Passive::PassiveCell> rightCell;

    // the card beside the one at this inner index
    Passive::PassiveCell* Partner(int innerIndex) const { return (innerIndex == 0 ? rightCell : leftCell).Get(); }
};

// The passive track: one milestone block per couple with a boost card on each side, in a scroll
// view, and a line that grows from the bottom to the arena rating. Shown after an arena win it
// raises the rating by the won points, grows the line and opens the couples it passes. It extends
// itself without end. The arena reward ladder is the same screen over its own list.
class PassiveUI : public engine::Component {
public:
    // couples kept ahead of the first locked one; fewer and the track extends
    static constexpr int CouplesAhead = 20;

    engine::Ref<engine::ui::RectTransform> content;  // the scroll view's content: blocks, cards and line
    engine::Ref<engine::ui::Image> progressLine;
    engine::Prefab cellPrefab;          // a card (PassiveCell)
    engine::Prefab middleSquarePrefab;  // a milestone block (MiddleSquare)
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float spawnOffset = 300.0f;  // vertical distance between couples
    float lineMovingTime = 1.5f;
    float sideCellOffset = 260.0f;  // horizontal distance of each card from the block
    float scrollRectClampSensetivity = 0.05f;
    float showContentOffset = 0.1f;  // scroll offset below the clamp when shown
    float scrollClamp = 300.0f;      // scroll clamp distance per couple
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Text> rewardTextValue;
    engine::Ref<engine::ui::Text> rewardText;
    std::string rewardTextValueFormat = "+{0}";  // {0} = won points

    std::vector<engine::Ref<MiddleSquare>> middleBlocks;  // in couple order
    std::vector<PassiveCellsCouple> cells;                // in couple order
    float clampRect = 0.5f;        // normalised scroll position of the first locked couple
    float scrollClampTemp = 0.5f;  // normalised scroll limit
    engine::RoutineHandle scrolLRoutine;

    // a couple's cards were updated by a claim
    engine::Event<> OnPassiveSelect;
    // a showing reached a new couple while the passive tutorial has showings left
    engine::Event<> OnShowPassiveUITutorial;

    // Builds the track once per run.
    void Init();
    // 0: the caption of the rating and the rating; otherwise the caption of won points and the points.
    void SetRewardText(int value);
    // Fades in, raises the rating by ratingAdds and grows the line to it.
    void Show(int ratingAdds);
    // Fades in and grows the line to the rating, which holds the won points already (an arena
    // win keeps them with its win count).
    void ShowWonPoints(int points);
    void Hide();
    // A claimable card lies below the first locked couple (the arena panel's marker).
    bool CheckDrawState() const;
    // After a claim: neither card of the couple is free any more.
    void CellSelectedUpdate(int coupleIndex, int);
    // After a free claim: the partner can still be had by advertisement; the block's panel goes.
    void ShowPartnerForAdvertisement(int coupleIndex, int innerIndex);
    // tutorial hooks
    void HideContinueButtonTutorial();
    void ShowContinueButtonTutorial();

    // The line's height for a rating: proportional between the two couples around it, up to
    // the last couple when the track ends below the rating.
    float LineHeight(int rating) const;
    // The first couple, counting from 1, whose left card is locked; 0 when none is.
    int FirstLockedCouple() const;
    // the height of couple j's cards in the content
    float CoupleHeight(int j) const;
    // the bottom edge of the content, where the line starts
    float Bottom() const;

protected:
    void Start() override;

    // the list this screen shows, and how it grows
    virtual std::vector<Passive::PassiveUnitsCouple>& Couples() const;
    virtual void ExtendCouples() const;
    // whether a card below the first locked couple counts for the marker
    virtual bool CountsForMarker(const Passive::PassiveCell& card) const;
    // a card was laid out on the track
    virtual void CardDrawn(Passive::PassiveCell&) {}
    // the arena panel's marker for this screen, set when it hides
    virtual void MarkOnPanel(bool claimable) const;

private:
    void GenerateUI();
    void AdditionalDrawCells(int firstNewIndex);
    void DrawCouple(int index, bool firstBuild);
    void ResizeContent();
    // first couple whose requirement is above the rating; the couples' count when none is
    int FirstCoupleAbove(int rating) const;
    void CheckFoClamp();
    // Extends while fewer than CouplesAhead couples follow the first locked one, or while no
    // couple lies above the rating.
    void CheckFoAdditionalGeneration(int rating);
    void SetLineHeight(float height);
    void UnlockCouple(int index);
    // Opens every couple the rating has reached that is still locked and unclaimed.
    void OpenReachedCouples();
    void FadeIn();
    void SetContinueButtonShown(bool shown);
    void OnContinue();
    engine::Routine ShowRoutine(int fromRating, int toRating);
    engine::Routine ScrollLimiter();
};
