/*
 * Tests three pieces the tutorials rely on: the check that refuses badly authored part lists, the
 * lookup that finds the claim buttons to point at, and the hider that switches UI components off
 * and on. The list check works on plain data without the engine fixture. The other two build small
 * objects in code and then look at the returned references or the enabled flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/PassiveCell.h"
#include "arena/PassiveUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "tutorial/FTUEHelperArena.h"
#include "tutorial/FTUETypes.h"
#include "tutorial/FTUEUIHider.h"

namespace {

using Kind = TargetGetType;
using Move = TutorialMoveType;

// One row of the table below: accepted tells whether Check() has to return an empty error for a
// part with this move, target kind and name list.
struct Authored {
    Move move;
    Kind target;
    std::vector<std::string> names;
    bool accepted;
};

// Each finger needs something to point at, found the way its move needs it.
TEST(TutorialPartLists, AFingerWithoutATargetOfItsKindIsALoadError) {
    // A kind that suits one move can be wrong for another: GetInventoryMovePoints passes with
    // RepeatMove and fails with MoveToTarget. Names can stand in for a kind with RepeatMove, but
    // MoveToTarget with only a name is refused. A part without a move is refused even when it has
    // a kind.
    const Authored cases[] = {
        {Move::MoveToTarget, Kind::GetCurCell, {}, true},
        {Move::MoveToTarget, Kind::GetUpgradeMythicButton, {}, true},
        {Move::MoveToTarget, Kind::GetInventoryMovePoints, {}, false},
        {Move::MoveToTarget, Kind::None, {"Barrel"}, false},
        {Move::RepeatMove, Kind::GetInventoryMovePoints, {}, true},
        {Move::SelectOne, Kind::GetPassiveUICellsButton, {}, true},
        {Move::RepeatMove, Kind::None, {"ItemsShelf", "Barrel"}, true},
        {Move::RepeatMove, Kind::None, {}, false},
        {Move::SelectOne, Kind::GetCreateButton, {}, false},
        {Move::None, Kind::GetCurCell, {}, false},
    };
    for (const Authored& c : cases) {
        TutorialPartLists lists;
        lists.passiveUI.resize(2);
        // The first part is valid in every case, so a refusal must come from the second. The
        // prefix passiveUI[1]. expected below then shows that the error names both the list and
        // the index.
        lists.passiveUI[0].tutorialType = Move::MoveToTarget;
        lists.passiveUI[0].targetGetType = Kind::GetCurCell;
        lists.passiveUI[1].tutorialType = c.move;
        lists.passiveUI[1].targetGetType = c.target;
        lists.passiveUI[1].repeatMoveTargetNames = c.names;
        const std::string error = lists.Check();
        EXPECT_EQ(error.empty(), c.accepted) << static_cast<int>(c.move) << "/" << static_cast<int>(c.target) << ": " << error;
        if (!c.accepted) {
            EXPECT_EQ(error.rfind("passiveUI[1].", 0), 0u) << error;
        }
    }
}

class TutorialLocators : public testsupport::EngineTest {};

// The passive tutorial points at the first couple whose two cards are both free: right, then left.
TEST_F(TutorialLocators, TheArenaLocatorFindsTheFirstCoupleWithBothCardsAvailable) {
    auto* track = engine::GameObject::Create("Track")->AddComponent<PassiveUI>();
    // Column 0 is the left card and column 1 the right. Couple 0 has only its left card free and
    // couple 1 has none, so couple 2 is the first match; couple 3 would also qualify but must not
    // be returned.
    const bool available[][2] = {{true, false}, {false, false}, {true, true}, {true, true}};
    std::vector<engine::Transform*> right, left;
    for (int i = 0; i < 4; ++i) {
        PassiveCellsCouple couple;
        for (int side = 0; side < 2; ++side) {
            auto* cell = engine::GameObject::Create("Cell")->AddComponent<Passive::PassiveCell>();
            Passive::PassiveUnit unit;
            unit.isAviable = available[i][side];
            cell->SetData(unit);
            // The button sits on a child object, so its transform differs from that of the cell.
            // The comparisons below therefore prove that the finger is aimed at the button and not
            // at the card.
            cell->claimButton = engine::GameObject::Create("Claim", cell->transform())->AddComponent<engine::ui::Button>();
            (side == 0 ? couple.leftCell : couple.rightCell) = cell;
            (side == 0 ? left : right).push_back(cell->claimButton->transform());
        }
        track->cells.push_back(couple);
    }
    const auto buttons = FTUEHelperArena::GetPassiveUICellButton(*track);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].Get(), right[2]);
    EXPECT_EQ(buttons[1].Get(), left[2]);

    // With every left card taken, couples 2 and 3 still have a free right card, yet the result has
    // to be empty and not half a pair. Data is changed in a copy and handed back through SetData.
    for (PassiveCellsCouple& couple : track->cells) {
        Passive::PassiveUnit taken = couple.leftCell->Data();
        taken.isAviable = false;
        couple.leftCell->SetData(taken);
    }
    EXPECT_TRUE(FTUEHelperArena::GetPassiveUICellButton(*track).empty());
}

// Hiding switches the components off, not their objects; showing brings back the first three lists.
TEST_F(TutorialLocators, TheHiderSwitchesItsListsOffAndTheFirstThreeOnAgain) {
    auto* hider = engine::GameObject::Create("Hider")->AddComponent<FTUEUIHider>();
    auto make = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::ui::Button>(); };
    engine::ui::Button* main = make("Arena");
    engine::ui::Button* character = make("Tabs");
    engine::ui::Button* mythic = make("Upgrade");
    engine::ui::Button* passive = make("Continue");
    hider->disableList = {main};
    hider->characterTutorialDisableList = {character};
    hider->mythicCharacterTutorialDisableList = {mythic};
    hider->passiveUITutorialDisableList = {passive};
    // Four separate hides are followed by a single Show(). The controller ends its main, character
    // merge and mythic tutorials with that Show(), while its passive tutorial brings the continue
    // button back through the track itself.
    hider->Hide();
    hider->HideCharacterTutorial();
    hider->HideMythicUpgradeTutorial();
    hider->HidePassiveUITutorial();
    for (engine::ui::Button* b : {main, character, mythic, passive}) {
        EXPECT_FALSE(b->enabled()) << b->name();
        EXPECT_TRUE(b->gameObject()->activeSelf()) << b->name();
    }
    hider->Show();
    for (engine::ui::Button* b : {main, character, mythic}) EXPECT_TRUE(b->enabled()) << b->name();
    EXPECT_FALSE(passive->enabled()) << "the passive list stays as it is";
}

}  // namespace
