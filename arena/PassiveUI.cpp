/*
 * Runs the track screen: a scrolling column of couples with a progress line that grows to the
 * player's rating. Init draws the stored couples; a showing then extends the track if needed,
 * grows the line, unlocks the couples it reached and saves. The cards, the middle blocks and the
 * stored couples are separate lists that share one index, so they must grow together and in the
 * same order. Cards hold copies of their cells, which is why a claim has to be passed on to the
 * cards here as well as to the stored data. A second routine pulls the view back towards the first
 * locked couple until the screen is hidden.
 */
#include "arena/PassiveUI.h"

#include <algorithm>
#include <memory>

#include "arena/ArenaSelectUIController.h"
#include "arena/PassiveController.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTo.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UITweens.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"

using Passive::PassiveCell;
using Passive::PassiveController;
using Passive::PassiveUnit;
using Passive::PassiveUnitsCouple;

namespace {

// how far the line may fall short of a block's centre, in canvas units, and still reach it
constexpr float kReachSlack = 0.5f;
// extensions at most in one showing: a rating far beyond the track ends the line at its last couple
constexpr int kMaxExtensionRounds = 10;
// the first showings that reach a new couple start the passive tutorial
constexpr int kPassiveTutorialShowings = 3;

// Needs a live controller; Init, Show and ShowWonPoints test for one before they get here.
PassiveData& Data() { return PassiveController::Instance()->currentData; }

void SetChildAnchoredAt(engine::GameObject* object, glm::vec2 position) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(object->transform());
    if (!rect) return;
    // Anchored to the bottom centre of the content, so a height counts from the lower edge and
    // stays right when ResizeContent makes the content taller.
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetAnchoredPosition(position);
}

bool PointerHeld() {
    const engine::Input* input = engine::Input::Current();
    return input && input->GetPointer();
}

}  // namespace

std::vector<PassiveUnitsCouple>& PassiveUI::Couples() const { return Data().PassiveUnitCouple; }

void PassiveUI::ExtendCouples() const { PassiveController::Instance()->AdditionalGenerateRandomCells(); }

bool PassiveUI::CountsForMarker(const PassiveCell& card) const {
    // a claimed card may be marked available again by its partner's claim; it offers nothing
    return card.Data().isAviable && !card.Data().isClaimed;
}

void PassiveUI::Start() {
    if (continueButton) continueButton->onClick.Add(engine::ui::UIBuilder::WhileAlive(this, &PassiveUI::OnContinue));
}

void PassiveUI::Init() {
    if (!PassiveController::Instance() || !content) {
        engine::Log::Error("the track screen has no track or no content to build into");
        return;
    }
    GenerateUI();
}

float PassiveUI::Bottom() const { return content ? content->rect().y : 0.0f; }

// In the content's own coordinates, where the lower edge need not be 0. With a bottom of -500 and
// a spacing of 200, couple 3 lies at 100.
float PassiveUI::CoupleHeight(int j) const { return Bottom() + spawnOffset * static_cast<float>(j); }

void PassiveUI::ResizeContent() {
    // room above the last couple for its cards
    const float height = spawnOffset * static_cast<float>(std::max<std::size_t>(cells.size(), 1));
    content->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, height);
}

void PassiveUI::GenerateUI() {
    for (int i = 0; i < static_cast<int>(Couples().size()); ++i) DrawCouple(i, true);
    ResizeContent();
}

void PassiveUI::AdditionalDrawCells(int firstNewIndex) {
    for (int i = firstNewIndex; i < static_cast<int>(Couples().size()); ++i) DrawCouple(i, false);
    ResizeContent();
}

// Must be called with index equal to the current size of cells, because the block and the couple
// are appended. Only the first build honours saved claims; couples added later are freshly
// generated.
void PassiveUI::DrawCouple(int index, bool firstBuild) {
    std::vector<PassiveUnitsCouple>& couples = Couples();
    const int rating = Data().CurrentRating;
    const int required = couples[static_cast<std::size_t>(index)].ratingRequired;
    std::vector<PassiveUnit>& stored = couples[static_cast<std::size_t>(index)].passiveBoostCouple;
    const bool claimed = firstBuild && (stored[0].isClaimed || stored[1].isClaimed);
    // points saved before the couple's unlock was (a quit while the line grew) still open it
    if (firstBuild && index > 0 && rating >= required && stored[0].isLocked && !claimed) {
        for (PassiveUnit& cell : stored) {
            cell.isLocked = false;
            cell.isAviable = true;
        }
    }

    engine::GameObject* blockObject = engine::Instantiate(middleSquarePrefab, content.Get());
    blockObject->SetName("MiddleSquare:" + std::to_string(index));
    auto* block = blockObject->GetComponent<MiddleSquare>();
    block->Init(required, rating >= required && !claimed, claimed);
    SetChildAnchoredAt(blockObject, {0.0f, spawnOffset * static_cast<float>(index)});
    middleBlocks.emplace_back(block);

    PassiveCellsCouple couple;
    for (int inner = 0; inner < 2; ++inner) {
        engine::GameObject* cardObject = engine::Instantiate(cellPrefab, content.Get());
        cardObject->SetName(engine::Format("card:{0}.{1}", index, inner));
        const float side = inner == 0 ? -1.0f : 1.0f;
        SetChildAnchoredAt(cardObject, {side * sideCellOffset, spawnOffset * static_cast<float>(index)});
        auto* card = cardObject->GetComponent<PassiveCell>();
        // The lock shown on the card comes from comparing the ratings, not from the stored
        // isLocked flag.
        card->Init(stored[static_cast<std::size_t>(inner)], index, inner, rating < required);
        CardDrawn(*card);
        (inner == 0 ? couple.leftCell : couple.rightCell) = card;
    }
    if (firstBuild && rating >= required && !couple.leftCell->Data().isClaimed && !couple.rightCell->Data().isClaimed)
        block->ShowInfo();
    cells.push_back(couple);

    // couple 0 is the hidden anchor under the line's start
    if (firstBuild && index == 0) {
        couple.leftCell->gameObject()->SetActive(false);
        couple.rightCell->gameObject()->SetActive(false);
        blockObject->SetActive(false);
        // Both hidden cards are marked claimed in their copies, so the checks for claimable cards
        // and for couples to open pass over them. The stored cells of couple 0 are not changed.
        PassiveUnit anchor = couple.leftCell->Data();
        anchor.isClaimed = true;
        couple.leftCell->SetData(anchor);
        anchor.isAviable = true;
        couple.rightCell->SetData(anchor);
    }
}

void PassiveUI::SetRewardText(int value) {
    // 0 stands for no points from a battle, and the total rating is shown instead of the value.
    if (value == 0) {
        if (rewardText) rewardText->text = "当前战绩:";
        if (rewardTextValue) rewardTextValue->text = std::to_string(Data().CurrentRating);
    } else {
        if (rewardText) rewardText->text = "本场战绩:";
        if (rewardTextValue) rewardTextValue->text = engine::Format(rewardTextValueFormat, value);
    }
}

// The test is strict, so a couple whose requirement is just met counts as reached. With
// requirements 0, 100 and 200, a rating of 100 gives 2 and a rating of 250 gives 3, the list size,
// meaning none is above.
int PassiveUI::FirstCoupleAbove(int rating) const {
    const std::vector<PassiveUnitsCouple>& couples = Couples();
    const auto above = std::find_if(couples.begin(), couples.end(),
                                    [rating](const PassiveUnitsCouple& c) { return c.ratingRequired > rating; });
    return static_cast<int>(above - couples.begin());
}

// Height above the content's bottom, interpolated between the two couples around the rating. With
// requirements 0, 100 and 300 and a spacing of 200, a rating of 150 is a quarter of the way from
// couple 1 to couple 2: 200 + 50 = 250. Past the last couple the line stops at that couple.
float PassiveUI::LineHeight(int rating) const {
    const std::vector<PassiveUnitsCouple>& couples = Couples();
    const int k = FirstCoupleAbove(rating);
    if (couples.empty() || k == 0) return 0.0f;
    const int count = static_cast<int>(couples.size());
    if (k >= count) return CoupleHeight(count - 1) - Bottom();
    const int below = couples[static_cast<std::size_t>(k - 1)].ratingRequired;
    const int span = couples[static_cast<std::size_t>(k)].ratingRequired - below;
    // no slope between couples of equal requirement: the line stops at the lower one
    const float fraction = span > 0 ? static_cast<float>(rating - below) / static_cast<float>(span) : 0.0f;
    return (CoupleHeight(k - 1) - Bottom()) + (CoupleHeight(k) - CoupleHeight(k - 1)) * fraction;
}

// Couple 0 is the hidden anchor and is skipped, which leaves 0 free to mean that no couple is
// locked. The left card speaks for both, since a couple is unlocked as a whole.
int PassiveUI::FirstLockedCouple() const {
    for (int j = 1; j < static_cast<int>(cells.size()); ++j) {
        if (cells[static_cast<std::size_t>(j)].leftCell && cells[static_cast<std::size_t>(j)].leftCell->Data().isLocked)
            return j;
    }
    return 0;
}

void PassiveUI::CheckFoClamp() {
    const float height = content ? content->rect().height : 0.0f;
    if (height <= 0.0f) return;
    const float n = static_cast<float>(FirstLockedCouple());
    // Turns the first locked couple's height into a fraction of the content. With couple 5, a
    // spacing of 200 and a height of 2000 it is 0.5. It depends on the height, so it has to be
    // worked out again after the track grows.
    clampRect = spawnOffset * n / height;
    scrollClampTemp = scrollClamp * n / height;
}

void PassiveUI::CheckFoAdditionalGeneration(int rating) {
    std::vector<PassiveUnitsCouple>& couples = Couples();
    for (int round = 0; round < kMaxExtensionRounds; ++round) {
        const int count = static_cast<int>(couples.size());
        // Keeps a stock of couples beyond the first locked one. With 10 couples, CouplesAhead 4
        // and couple 7 locked first, 6 < 7 asks for more; after three are added, 9 < 7 is false
        // and this reason is gone.
        const bool fewAhead = count - CouplesAhead < FirstLockedCouple();
        const bool noneAbove = FirstCoupleAbove(rating) >= count;
        if (!fewAhead && !noneAbove) return;
        const int topBefore = count > 0 ? couples.back().ratingRequired : 0;
        ExtendCouples();
        // An extension that added nothing would add nothing next time either.
        if (static_cast<int>(couples.size()) == count) return;
        AdditionalDrawCells(count);
        // a track whose new couples do not climb can never pass the rating
        if (!fewAhead && couples.back().ratingRequired <= topBefore) return;
    }
}

// Pivot and anchors sit at the bottom, so a new height moves the top end alone. The width is kept.
void PassiveUI::SetLineHeight(float height) {
    if (!progressLine) return;
    engine::ui::RectTransform* line = progressLine->rectTransform();
    line->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    line->SetPivot({0.5f, 0.0f});
    line->SetSizeDelta({line->sizeDelta().x, height});
    line->SetAnchoredPosition({0.0f, 0.0f});
}

void PassiveUI::UnlockCouple(int index) {
    const PassiveCellsCouple& couple = cells[static_cast<std::size_t>(index)];
    // Makes repeated calls harmless: the tutorial, the growing line and the final pass may all
    // reach the same couple, and just the first of them plays the unlock.
    if (!couple.leftCell || !couple.leftCell->Data().isLocked) return;
    couple.leftCell->Unlock();
    if (couple.rightCell) couple.rightCell->Unlock();
}

void PassiveUI::FadeIn() {
    if (!canvasGroup) return;
    // Ends a fade-out that is still running, which would otherwise pull the alpha the other way.
    // Input is switched on when the fade-in completes, not before.
    engine::DOKill(canvasGroup.Get());
    engine::Ref<engine::ui::CanvasGroup> group = canvasGroup;
    engine::ui::DOFade(canvasGroup.Get(), 1.0f, 1.0f).OnComplete([group] {
        if (!group) return;
        group->interactable = true;
        group->blocksRaycasts = true;
    });
}

// Adds points that are not yet in the rating: at 500, a call with 30 grows the line from 500 to
// 530.
void PassiveUI::Show(int ratingAdds) {
    if (!PassiveController::Instance()) return;
    const int rating = Data().CurrentRating;
    StartRoutine(ShowRoutine(rating, rating + ratingAdds));
}

// For points already counted in the rating: at 500, a call with 30 replays the growth from 470 to
// 500.
void PassiveUI::ShowWonPoints(int points) {
    if (!PassiveController::Instance()) return;
    const int rating = Data().CurrentRating;
    StartRoutine(ShowRoutine(rating - points, rating));
}

engine::Routine PassiveUI::ShowRoutine(int fromRating, int toRating) {
    FadeIn();
    // the track reaches past the new rating before any height is measured on it; couples added
    // below the new rating start locked and open as the line passes them
    CheckFoAdditionalGeneration(toRating);
    PassiveData& data = Data();
    data.CurrentRating = toRating;
    const std::vector<PassiveUnitsCouple>& couples = Couples();
    // The first couple above the old rating is the one opened while the line moves. Going from 50
    // to 250 over requirements 0, 100, 200 and 300, couple 1 opens as the line reaches it and
    // couple 2 after the line has stopped.
    const int topIndex = FirstCoupleAbove(fromRating);
    const bool hasTop = topIndex < static_cast<int>(couples.size());
    const float currentHeight = LineHeight(fromRating);
    const float targetHeight = LineHeight(toRating);
    SetLineHeight(currentHeight);

    // A showing may start while an earlier limiter still runs; two of them would pull the view
    // twice per frame.
    if (scrolLRoutine) StopRoutine(scrolLRoutine);
    scrolLRoutine = StartRoutine(ScrollLimiter());
    CheckFoClamp();
    // Starts the view a little below the first locked couple. Near the track's start the
    // difference can fall below 0, hence the clamp.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(engine::Clamp01(clampRect - showContentOffset));
    // won points are kept at once: a quit while the line grows loses nothing
    if (toRating != fromRating) data.Save();

    if (hasTop && toRating >= couples[static_cast<std::size_t>(topIndex)].ratingRequired &&
        SLS::Data().FTUEData.passiveUITutorialEndCount.Value() <= kPassiveTutorialShowings) {
        // The couple is opened before the event is raised, so listeners find its cards unlocked.
        // When the line gets there later, UnlockCouple has nothing left to do.
        UnlockCouple(topIndex);
        OnShowPassiveUITutorial.Invoke();
    }
    co_await engine::WaitForSeconds(1.0);

    struct Growth {
        float height = 0.0f;
        bool reached = false;
        bool done = false;
    };
    // Shared by the tween's callbacks and this routine, so the state stays valid for the tween
    // even if the routine ends first.
    auto growth = std::make_shared<Growth>();
    growth->height = currentHeight;
    engine::Ref<MiddleSquare> block = hasTop ? middleBlocks[static_cast<std::size_t>(topIndex)] : nullptr;
    if (block) block->ResetFillStarted();
    engine::Ref<PassiveUI> self(this);
    engine::DOTo<float>(
        [growth] { return growth->height; },
        [growth, self, block, topIndex, targetHeight](const float& height) {
            growth->height = height;
            if (!self) return;
            self->SetLineHeight(height);
            const float top = self->Bottom() + height;
            if (!block) return;
            block->CheckForFill(top, self->Bottom() + targetHeight);
            // The flag makes this happen once, although the setter runs on each step of the tween.
            // The slack lets a line that stops at 399.6 still open a block at 400.
            if (!growth->reached && top + kReachSlack >= block->Height()) {
                growth->reached = true;
                self->UnlockCouple(topIndex);
            }
        },
        targetHeight, lineMovingTime)
        .SetEase(engine::Ease::OutExpo)
        .SetTarget(this)
        .OnComplete([growth] { growth->done = true; });
    // the routine keeps the growth alive while it waits
    const Growth* state = growth.get();
    co_await engine::WaitUntil([state] { return state->done; });

    OpenReachedCouples();
    // The earlier save kept the points; this one adds the unlocked flags that were set while the
    // line grew.
    data.Save();
}

// Opens the reached couples that the moving line did not, such as those further up when one win
// passes several. It stops at the first requirement above the rating, so it relies on requirements
// that do not fall along the track.
void PassiveUI::OpenReachedCouples() {
    const std::vector<PassiveUnitsCouple>& couples = Couples();
    const int rating = Data().CurrentRating;
    for (std::size_t i = 0; i < couples.size() && couples[i].ratingRequired <= rating; ++i) {
        PassiveCell* left = cells[i].leftCell.Get();
        PassiveCell* right = cells[i].rightCell.Get();
        if (!left || !right || !left->Data().isLocked || left->Data().isClaimed || right->Data().isClaimed) continue;
        left->Unlock();
        right->Unlock();
        middleBlocks[i]->Animate();
        middleBlocks[i]->ShowInfo();
    }
}

engine::Routine PassiveUI::ScrollLimiter() {
    // Has no end of its own and runs once per frame until Hide or a new showing stops it.
    while (true) {
        if (scrollRect && !PointerHeld()) {
            const float position = scrollRect->verticalNormalizedPosition();
            // the player may look above the first locked couple; released, the view drifts back
            if (position > scrollClampTemp)
                scrollRect->SetVerticalNormalizedPosition(
                    position + (scrollClampTemp - position) * scrollRectClampSensetivity);
        }
        co_await engine::NextFrame();
    }
}

void PassiveUI::MarkOnPanel(bool claimable) const {
    auto* panel = engine::FindObjectOfType<Raids::ArenaSelectUIController>();
    if (panel && panel->passiveArrow) panel->passiveArrow->SetActive(claimable);
}

void PassiveUI::Hide() {
    MarkOnPanel(CheckDrawState());
    if (!canvasGroup) return;
    // Also drops a fade-in that has not finished, whose completion would switch input back on for
    // a hidden screen. Input goes off at once here, while the fade takes a second.
    engine::DOKill(canvasGroup.Get());
    engine::ui::DOFade(canvasGroup.Get(), 0.0f, 1.0f);
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
    if (scrolLRoutine) StopRoutine(scrolLRoutine);
    scrolLRoutine = {};
}

void PassiveUI::OnContinue() {
    // opened from an arena result: the way on is the merge level
    GameC* game = GameC::Instance();
    if (game && game->sceneToLoad == LevelsController::LevelKeyData::ArenaBattleLevel)
        game->LoadLevel(LevelsController::LevelKeyData::MergeLevel);
    if (canvasGroup) {
        // Input is cut straight away, so the button cannot be pressed again during the second
        // before Hide runs.
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    engine::Ref<PassiveUI> self(this);
    CoroutineTemplate::WaitAndDoCoroutine(this, 1.0f, [self] {
        if (self) self->Hide();
    });
}

bool PassiveUI::CheckDrawState() const {
    const int firstLocked = FirstLockedCouple();
    // Couples below the first locked one are the open ones; a single card still on offer is
    // enough.
    for (int j = 1; j < firstLocked; ++j) {
        const PassiveCellsCouple& couple = cells[static_cast<std::size_t>(j)];
        for (const engine::Ref<PassiveCell>& card : {couple.leftCell, couple.rightCell}) {
            if (card && CountsForMarker(*card)) return true;
        }
    }
    return false;
}

// Clears isAviable in the copies held by both cards, the claimed one included, to follow what the
// controller does to the stored cells. The look is not changed here; ShowPartnerForAdvertisement
// does that for the partner.
void PassiveUI::CellSelectedUpdate(int coupleIndex, int) {
    if (coupleIndex < 0 || coupleIndex >= static_cast<int>(cells.size())) return;
    for (const engine::Ref<PassiveCell>& card : {cells[static_cast<std::size_t>(coupleIndex)].leftCell,
                                                 cells[static_cast<std::size_t>(coupleIndex)].rightCell}) {
        if (!card) continue;
        PassiveUnit copy = card->Data();
        copy.isAviable = false;
        card->SetData(copy);
    }
    OnPassiveSelect.Invoke();
}

void PassiveUI::ShowPartnerForAdvertisement(int coupleIndex, int innerIndex) {
    if (coupleIndex < 0 || coupleIndex >= static_cast<int>(cells.size())) return;
    if (PassiveCell* partner = cells[static_cast<std::size_t>(coupleIndex)].Partner(innerIndex)) partner->SelectedLock();
    // The block has the same index as the couple, because DrawCouple appends to both lists. Its
    // hint goes once the couple's choice is made.
    if (MiddleSquare* block = middleBlocks[static_cast<std::size_t>(coupleIndex)].Get()) block->HideInfo();
}

void PassiveUI::SetContinueButtonShown(bool shown) {
    if (!continueButton) return;
    // Switches off the button, its image and its label one by one; the game object stays active,
    // so it can still be found and shown again.
    continueButton->SetEnabled(shown);
    if (auto* image = continueButton->gameObject()->GetComponent<engine::ui::Image>()) image->SetEnabled(shown);
    if (auto* label = continueButton->gameObject()->GetComponentInChildren<engine::ui::Text>()) label->SetEnabled(shown);
}

void PassiveUI::HideContinueButtonTutorial() { SetContinueButtonShown(false); }

void PassiveUI::ShowContinueButtonTutorial() { SetContinueButtonShown(true); }
