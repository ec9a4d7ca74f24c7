/*
 * Runs the whole passive track screen against a live controller and save. StartRun builds both in
 * a menu canvas, Show adds won points to the rating, and the progress line then grows over the
 * next seconds and opens the couples it passes. The tests compare three places that must agree in
 * the end: the cards, the controller's currentData and the JSON in the store. Because EndRun
 * leaves the store alone, a second StartRun acts as a restart with the old save.
 */
#include <gtest/gtest.h>

#include "arena/PassiveController.h"
#include "arena/PassiveUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "scenes/PassiveScreenUI.h"
#include "unit/arena/PassiveTestTrack.h"
#include "unit/characters/FakeTexts.h"
#include "unit/services/ServicesFixture.h"

namespace {

using Passive::PassiveController;
using Passive::PassiveType;
using Passive::PassiveUnit;
using RarityEnum = RarityData::RarityEnum;

// Four couples at 0 (the hidden anchor), 50, 100 and 150; generated ones climb by 50.
PassiveData Track() {
    PassiveData t;
    // The reload value is negative because a shorter reload is the gain; the card shows -1.5 as
    // "+1.5%".
    t.PassiveDataUnitCouple = {TemplateCouple(PassiveType::HP, PassiveType::Damage, 1.0f, 0),
                               TemplateCouple(PassiveType::HP, PassiveType::Damage, 2.5f, 50),
                               {{{-1.5f, RarityEnum::Rare, PassiveType::ReloadSpeed},
                                 {1.5f, RarityEnum::Rare, PassiveType::CreatChance}},
                                100},
                               TemplateCouple(PassiveType::CreatDamage, PassiveType::RarePersChance, 1.0f, 150)};
    t.RewardDataUnitCouple = {TemplateCouple(PassiveType::MoreReward, PassiveType::Reward, 3.0f, 0)};
    t.Info = {{PassiveType::ReloadSpeed, "reload", "passive_reload_speed"}, {PassiveType::HP, "hp", "passive_hp"}};
    // Couples added past 150 follow at 200, 250 and so on, which the extension test counts on.
    t.generationRatingOffset = 50;
    return t;
}

// The passive track screen over a live track, in a menu canvas as the main scene has it, with
// advertisements that end as the test's presenter says.
class PassiveScreen : public testsupport::ServicesTest {
protected:
    FakeTexts texts;
    // The controller is given this object's address, so it lives in the fixture and outlasts every
    // run.
    PassiveAddDataGeneration ranges;
    PassiveController* controller = nullptr;
    // Points into the current run: after EndRun it must not be used until StartRun has set it
    // again.
    PassiveUI* screen = nullptr;
    std::vector<engine::GameObject*> run;

    void SetUp() override {
        platform::PlatformSettings s = Settings();
        s.positions["buff_mfzs"] = {"rewarded", true, 0};
        StartPlatform(s);
        MakeAds();
        ranges.passiveAddDataRangeValues = {{PassiveType::HP, {1.0f, 2.0f}}};
    }
    void TearDown() override {
        SetPassiveBoostSource(nullptr);
        ServicesTest::TearDown();
    }

    // One run: the save, the menu with the track screen and the controller, through the first frame.
    void StartRun(const PassiveData& track = Track()) {
        {
            // The menu gets its screen and the controller its track and ranges inside this scope,
            // before the first frame works with them. The save system is created ahead of the
            // controller.
            engine::BuildScope scope;
            run.push_back(engine::GameObject::Create("SaveLoadSystem"));
            run.back()->AddComponent<SaveLoadSystem>();
            engine::GameObject* canvas = engine::ui::UIBuilder::ScreenCanvas("MenuUI", 10);
            run.push_back(canvas);
            canvas->AddComponent<MenuUI>()->passiveUI = screen = BuildPassiveScreen(canvas->transform());
            run.push_back(engine::GameObject::Create("PassiveController"));
            controller = run.back()->AddComponent<PassiveController>();
            controller->generationData = track;
            controller->numOfAddGeneration = 2;
            controller->addDataGeneration = &ranges;
        }
        Frames(1);
    }
    void EndRun() {
        // Only the scene objects go. Clearing the list keeps a later EndRun from destroying them
        // twice, and the extra frame lets the destruction finish before the next run is built.
        for (engine::GameObject* object : run) engine::Destroy(object);
        run.clear();
        Frames(1);
    }
    // The showing as the arena win opens it, through the line's growth.
    void ShowAndGrow(int points) {
        screen->SetRewardText(points);
        screen->Show(points);
        // Long enough for the line to finish. Tests that need the state before the growth ends
        // call Show and run a single frame instead.
        Seconds(3.0);
    }
    // Inner 0 is the left card and any other value the right one; a couple outside the track
    // throws from at() instead of reading past the end.
    Passive::PassiveCell& Card(int couple, int inner) {
        const PassiveCellsCouple& cards = screen->cells.at(static_cast<size_t>(couple));
        return *(inner == 0 ? cards.leftCell : cards.rightCell).Get();
    }
    // The controller's view of the same cell as Card; comparing the two shows whether an unlock
    // reached both the data and the card.
    const PassiveUnit& Stored(int couple, int inner) {
        return controller->currentData.PassiveUnitCouple.at(static_cast<size_t>(couple)).passiveBoostCouple.at(static_cast<size_t>(inner));
    }
    // The height as drawn now, unlike screen->LineHeight(rating), which works out the height for a
    // given rating.
    float LineHeight() const { return screen->progressLine->rectTransform()->sizeDelta().y; }
    // The track is JSON inside JSON: the outer record holds it as a string, which is parsed a
    // second time. Reading from the store proves that a change was saved and not merely made in
    // memory.
    PassiveData StoredTrack() {
        auto record = engine::FromJson<PassiveBufsData>(store.GetString("PassiveBufsData"));
        EXPECT_TRUE(record.ok()) << record.error;
        auto data = engine::FromJson<PassiveData>(record.value.selectedPassiveData);
        EXPECT_TRUE(data.ok()) << data.error;
        return data.value;
    }
};

TEST_F(PassiveScreen, TheTrackIsBuiltWithItsHiddenAnchorAndNamedCards) {
    StartRun();
    ASSERT_EQ(screen->cells.size(), 4u);
    ASSERT_EQ(screen->middleBlocks.size(), 4u);
    EXPECT_FALSE(Card(0, 0).gameObject()->activeSelf()) << "couple 0 lies hidden under the line's start";
    EXPECT_FALSE(screen->middleBlocks[0]->gameObject()->activeSelf());
    EXPECT_EQ(Card(2, 1).gameObject()->name(), "card:2.1");
    EXPECT_TRUE(Card(1, 0).Data().isLocked);
    EXPECT_EQ(screen->middleBlocks[3]->ratingText->text, "150");
    // Couple n lies n spawnOffsets above Bottom, so heights in these tests can be given in couple
    // distances.
    EXPECT_FLOAT_EQ(screen->CoupleHeight(2) - screen->Bottom(), 2 * screen->spawnOffset);
    EXPECT_EQ(screen->canvasGroup->alpha, 0.0f) << "hidden until the arena opens it";
    Seconds(0.6);
    EXPECT_EQ(Card(2, 0).descriptionText->text, "+1.5% passive_reload_speed") << "a reduction reads as a speed-up";
}

TEST_F(PassiveScreen, TheLineEndsBetweenTheCouplesAroundTheRating) {
    PassiveData equal = Track();
    // The ratings become 0, 50, 50, 150. The two equal ones leave a gap of zero, which must not be
    // divided by: a rating of 50 reaches the upper one, at 2.0.
    equal.PassiveDataUnitCouple[2].ratingRequired = 50;  // two couples at 50
    struct Case {
        const PassiveData track;
        int rating;
        float couples;  // the line's height in couple distances
    };
    // The whole part is the last couple reached, the fraction the way to the next: 120 lies 20 of
    // 50 past couple 2, giving 2.4, and 75 on the equal track lies 25 of 100 past it, giving 2.25.
    // Beyond the last couple the line stays at 3.0.
    const Case cases[] = {{Track(), 0, 0.0f},  {Track(), 25, 0.5f}, {Track(), 50, 1.0f},  {Track(), 120, 2.4f},
                          {Track(), 150, 3.0f}, {Track(), 999, 3.0f}, {equal, 50, 2.0f}, {equal, 75, 2.25f}};
    for (const Case& c : cases) {
        StartRun(c.track);
        EXPECT_FLOAT_EQ(screen->LineHeight(c.rating), c.couples * screen->spawnOffset) << c.rating;
        EndRun();
        // Without this the next row would find the previous row's save in place of its own fresh
        // track.
        store.DeleteAll();
    }
}

TEST_F(PassiveScreen, AShowingExtendsTheTrackBeforeMeasuringTheLine) {
    StartRun();
    ShowAndGrow(180);
    // 180 lies beyond the built track: the extension comes first and the line stops between 150 and 200
    ASSERT_GT(controller->currentData.PassiveUnitCouple.size(), 4u);
    EXPECT_EQ(screen->cells.size(), controller->currentData.PassiveUnitCouple.size());
    EXPECT_EQ(controller->currentData.PassiveUnitCouple[4].ratingRequired, 200);
    // 180 is 30 of 50 past couple 3, hence 3.6. Measured before the extension, the line would have
    // stopped at 3.0.
    EXPECT_FLOAT_EQ(LineHeight(), 3.6f * screen->spawnOffset);
    // The scroll content must grow with the track, or the topmost couple could not be scrolled to.
    EXPECT_GE(screen->content->rect().height, screen->CoupleHeight(static_cast<int>(screen->cells.size()) - 1));
}

TEST_F(PassiveScreen, ATrackThatDoesNotClimbEndsTheLineAtItsLastCouple) {
    PassiveData flat = Track();
    // Added couples now gain nothing over 150, so no number of them reaches 1000 and the extension
    // needs a limit of its own to end.
    flat.generationRatingOffset = 0;
    StartRun(flat);
    ShowAndGrow(1000);
    const int couples = static_cast<int>(screen->cells.size());
    // The 4 built couples plus at most ten rounds of numOfAddGeneration, here 2, make 24.
    EXPECT_LE(couples, 4 + 10 * 2) << "the extension is bounded";
    EXPECT_FLOAT_EQ(LineHeight(), screen->CoupleHeight(couples - 1) - screen->Bottom());
}

TEST_F(PassiveScreen, WonPointsRaiseTheRatingAndOpenTheCouplesPassed) {
    StartRun();
    screen->Show(120);
    // One frame is too short for the growth, so this sees the save as a player who quits at once
    // would leave it.
    Frames(1);
    EXPECT_EQ(StoredTrack().CurrentRating, 120) << "the points are kept before the line grows";
    Seconds(3.0);
    // 120 passes the couples at 50 and 100 but not the one at 150, which has to stay locked.
    for (int couple : {1, 2}) {
        EXPECT_FALSE(Stored(couple, 0).isLocked) << couple;
        EXPECT_TRUE(Stored(couple, 1).isAviable) << couple;
        EXPECT_FALSE(Card(couple, 1).Data().isLocked) << couple;
    }
    EXPECT_TRUE(Stored(3, 0).isLocked);
    const PassiveData saved = StoredTrack();
    EXPECT_FALSE(saved.PassiveUnitCouple[2].passiveBoostCouple[0].isLocked) << "the unlocks are saved";
    EXPECT_EQ(screen->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(screen->canvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(LineHeight(), 2.4f * screen->spawnOffset);
}

TEST_F(PassiveScreen, ShowingWithoutPointsKeepsRatingAndLine) {
    StartRun();
    ShowAndGrow(60);
    const float line = LineHeight();
    int tutorials = 0;
    // Added after the first showing, so it hears only the one without points.
    screen->OnShowPassiveUITutorial.Add([&] { ++tutorials; });
    // With no points won, the label speaks of the current standing and the value is the stored
    // rating, 60, instead of a gain of 0.
    screen->SetRewardText(0);
    EXPECT_EQ(screen->rewardText->text, "当前战绩:");
    EXPECT_EQ(screen->rewardTextValue->text, "60");
    ShowAndGrow(0);
    EXPECT_EQ(controller->currentData.CurrentRating, 60);
    EXPECT_FLOAT_EQ(LineHeight(), line);
    EXPECT_EQ(tutorials, 0) << "no new couple reached";
}

TEST_F(PassiveScreen, ThePassiveTutorialAccompaniesTheFirstShowingsThatReachACouple) {
    StartRun();
    int tutorials = 0;
    screen->OnShowPassiveUITutorial.Add([&] { ++tutorials; });
    screen->Show(60);
    Frames(1);
    EXPECT_EQ(tutorials, 1);
    // Checked after a single frame: with the tutorial the couple does not wait for the line to
    // arrive.
    EXPECT_FALSE(Card(1, 0).Data().isLocked) << "the tutorial's couple opens at once";
    Seconds(3.0);

    // Marks the tutorial as already finished often enough. The next 50 points take the rating from
    // 60 to 110, past couple 2 at 100, so only the tutorial count keeps the event from firing.
    SLS::Data().FTUEData.passiveUITutorialEndCount.SetValue(4);
    screen->Show(50);
    Frames(1);
    EXPECT_EQ(tutorials, 1);
    EXPECT_TRUE(Card(2, 0).Data().isLocked) << "without the tutorial the line opens it";
    Seconds(3.0);
    EXPECT_FALSE(Card(2, 0).Data().isLocked);
}

TEST_F(PassiveScreen, PointsKeptByAQuitWhileTheLineGrewStillOpenTheirCouples) {
    StartRun();
    screen->Show(60);
    Frames(1);
    EndRun();  // quit before the growth ends: the couple's unlock was not saved yet
    // Confirms the gap being tested: the save holds the 60 points but still a locked couple 1.
    ASSERT_TRUE(StoredTrack().PassiveUnitCouple[1].passiveBoostCouple[0].isLocked);

    // The store was not cleared, so this run starts from that save and must open what the rating
    // already covers. The claim below proves that the card is usable and does not just look open.
    StartRun();
    EXPECT_FALSE(Card(1, 0).Data().isLocked);
    Card(1, 0).Claim();
    ASSERT_EQ(controller->currentData.SelectedBuf.size(), 1u);
    EXPECT_EQ(controller->currentData.SelectedBuf[0].type, PassiveType::HP);
}

TEST_F(PassiveScreen, AFreeClaimLeavesThePartnerForAnAdvertisementAndTheMarkerOff) {
    StartRun();
    int selections = 0;
    screen->OnPassiveSelect.Add([&] { ++selections; });
    EXPECT_FALSE(screen->CheckDrawState());
    ShowAndGrow(60);
    EXPECT_TRUE(screen->CheckDrawState()) << "couple 1 is open";

    Card(1, 0).Claim();
    EXPECT_EQ(selections, 1);
    // The screen's own listener withdraws the free offer from the partner; the card itself stays
    // unclaimed and can only be bought.
    EXPECT_FALSE(Card(1, 1).Data().isAviable);
    EXPECT_TRUE(Card(1, 1).adButton->gameObject()->activeSelf()) << "the partner is for sale";
    // The marker stands for a free choice, so one claim in the only open couple turns it off.
    EXPECT_FALSE(screen->CheckDrawState()) << "the marker stays off while the partner can still be bought";
    Card(1, 1).Claim();
    EXPECT_EQ(controller->currentData.SelectedBuf.size(), 1u) << "the partner is not free";

    presenter->result = platform::PublisherSdk::Success;
    now += 20;
    Card(1, 1).OnWatchAd();
    sdk().Poll();
    ASSERT_EQ(controller->currentData.SelectedBuf.size(), 2u);
    EXPECT_EQ(selections, 2);
    EXPECT_FALSE(screen->CheckDrawState()) << "a spent couple offers nothing";
    // The panel is checked after a delay, since it goes some time after the second claim and not
    // necessarily in the same call.
    Seconds(1.5);
    EXPECT_FALSE(screen->middleBlocks[1]->infoParrent->gameObject()->activeSelf()) << "the block's panel goes";
}

TEST_F(PassiveScreen, ContinueFromTheArenaPanelOnlyHides) {
    StartRun();
    ShowAndGrow(0);
    screen->continueButton->onClick.Invoke();
    // Input is refused at once while the fade still runs, so a second press cannot land on a
    // closing screen; alpha and raycasts are checked after it.
    EXPECT_FALSE(screen->canvasGroup->interactable);
    Seconds(2.5);
    EXPECT_EQ(screen->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(screen->canvasGroup->blocksRaycasts);
    // The tutorial switches the button component itself, apart from the canvas group's state, so
    // this works on the hidden screen too.
    screen->HideContinueButtonTutorial();
    EXPECT_FALSE(screen->continueButton->enabled());
    screen->ShowContinueButtonTutorial();
    EXPECT_TRUE(screen->continueButton->enabled());
}

}  // namespace
