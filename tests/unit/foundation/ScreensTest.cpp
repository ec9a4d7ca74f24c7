/*
 * Exercises screens, star rows, the frame counter, tap hints and the main scene's labels by
 * building them in code, letting frames pass and reading the resulting state. ScreenTest supplies
 * a lone GameC whose start-up event, after about half a second, makes the screens initialise, so
 * screen tests have to wait past it before their first Show or Hide. TapHintTest adds touch input
 * and two hints to that base. MainSceneLabelsTest instead starts the whole game on a prepared
 * save, then changes levels through GameC and stored values through SLS::Data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "foundation/BaseEndScreenUI.h"
#include "foundation/CoinsUI.h"
#include "foundation/FPSCounter.h"
#include "foundation/GameC.h"
#include "foundation/InputSystem.h"
#include "foundation/LevelUI.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/StarsUI.h"
#include "foundation/TutorialController.h"
#include "foundation/TutorialItem.h"
#include "support/EngineFixture.h"
#include "support/GameSessionFixture.h"

namespace {

using Harlix::UI::BaseEndScreenUI;
using Harlix::UI::BaseUIBehaviour;
using engine::GameObject;

// A game controller alone: it reports start-up 0.5 s after its first frame.
class ScreenTest : public testsupport::EngineTest {
protected:
    // Made with the fixture, so it exists before a test builds its screens, which wait for its
    // OnInitCompleted.
    GameC* game = GameObject::Create("GameController")->AddComponent<GameC>();

    // a screen of type S on its own object with a content child, fields set before it wakes
    template <class S>
    S* MakeScreen(bool hideOnInit, bool withCanvasGroup = false) {
        // Holds back the waking of the new components until this function returns. Without it the
        // screen would wake inside AddComponent, before hideOnInit and content are set.
        engine::BuildScope scope;
        GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("Screen");
        // Added ahead of the screen and not assigned to it: an end screen looks for the canvas
        // group itself.
        if (withCanvasGroup) go->AddComponent<engine::ui::CanvasGroup>();
        S* screen = go->AddComponent<S>();
        screen->hideOnInit = hideOnInit;
        screen->content = GameObject::CreateWith<engine::ui::RectTransform>("Content", go->transform());
        return screen;
    }
};

TEST_F(ScreenTest, ScreensOfTheStartingGameInitialiseOnceStartUpIsComplete) {
    BaseUIBehaviour* hidden = MakeScreen<BaseUIBehaviour>(true);
    BaseUIBehaviour* shown = MakeScreen<BaseUIBehaviour>(false);
    // Start-up is reported at 0.5 s, so 0.4 s lies before it and 0.6 s after it. Until then even a
    // screen with hideOnInit keeps its content active.
    Seconds(0.4);
    EXPECT_TRUE(hidden->content->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(hidden->content->activeSelf());
    EXPECT_TRUE(shown->content->activeSelf());

    hidden->Show();
    EXPECT_TRUE(hidden->content->activeSelf());
    Seconds(1.0);  // no second initialisation
    EXPECT_TRUE(hidden->content->activeSelf());

    // a screen gone before start-up leaves no handler behind
    BaseUIBehaviour* gone = MakeScreen<BaseUIBehaviour>(true);
    Frames(1);
    // The count is compared with one taken just before, not with a fixed number, so other handlers
    // on the event do not matter.
    const int handlers = game->OnInitCompleted.Count();
    engine::Destroy(gone->gameObject());
    Frames(1);
    EXPECT_EQ(game->OnInitCompleted.Count(), handlers - 1);
}

TEST_F(ScreenTest, ButtonInteractibleFollowsTheSwitchAndSkipsAMissingButton) {
    auto* button = GameObject::CreateWith<engine::ui::RectTransform>("Button")->AddComponent<engine::ui::Button>();
    BaseUIBehaviour::SetButtonInteractible(button, false);
    EXPECT_FALSE(button->interactable);
    BaseUIBehaviour::SetButtonInteractible(button, true);
    EXPECT_TRUE(button->interactable);
    // A null button is allowed and ignored; there is nothing to compare, the call just has to
    // return.
    BaseUIBehaviour::SetButtonInteractible(nullptr, false);
}

TEST_F(ScreenTest, AnEndScreenIsHiddenAndTransparentAfterInitAndFadesInWhenShown) {
    BaseEndScreenUI* screen = MakeScreen<BaseEndScreenUI>(true, true);
    ASSERT_TRUE(screen->canvasGroup);
    // Two frames after start-up the alpha is already 0. The content is looked at half a second
    // later, because a hide puts it away at its end and not together with the alpha.
    Seconds(0.5 + 2.0 / 60);  // start-up reported
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, 0.0f);
    Seconds(0.5);
    EXPECT_FALSE(screen->content->activeSelf());

    screen->Show();
    EXPECT_TRUE(screen->content->activeSelf());
    Seconds(0.25);
    // At 0.25 s the fade has to be under way but unfinished, and at 0.55 s it has ended at exactly
    // 1. The content is active from the Show call on, or the fade could not be seen.
    EXPECT_GT(screen->canvasGroup->alpha, 0.3f);
    EXPECT_LT(screen->canvasGroup->alpha, 1.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, 1.0f);
}

TEST_F(ScreenTest, AnEndScreenWithoutHideOnInitStaysActiveAtAlphaZero) {
    BaseEndScreenUI* screen = MakeScreen<BaseEndScreenUI>(false, true);
    // hideOnInit decides only about the content. The alpha goes to 0 either way, so an end screen
    // stays invisible until Show is called, even with its content active.
    Seconds(1.5);
    EXPECT_TRUE(screen->content->activeSelf());
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, 0.0f);
}

TEST_F(ScreenTest, AShowDuringTheHideFadeKeepsTheScreen) {
    BaseEndScreenUI* screen = MakeScreen<BaseEndScreenUI>(false, true);
    Seconds(0.6);
    screen->Show();
    Seconds(0.6);
    ASSERT_FLOAT_EQ(screen->canvasGroup->alpha, 1.0f);

    screen->Hide();
    // The hide is half way and its content still active. Show must cancel the rest of it: if the
    // old ending still ran, it would switch off the content of a screen that has just been asked
    // for again.
    Seconds(0.25);
    EXPECT_TRUE(screen->content->activeSelf());
    screen->Show();
    Seconds(1.0);  // well past the end of the hide's fade
    EXPECT_TRUE(screen->content->activeSelf());
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, 1.0f);

    // a hide left alone puts the content away
    screen->Hide();
    Seconds(0.6);
    EXPECT_FALSE(screen->content->activeSelf());
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, 0.0f);
}

// One input and its expected result: filled is the number of leading stars that show starIcon, the
// others show starBackgroundIcon.
struct StarsCase {
    int count;
    int filled;  // of five
};

class StarsRow : public testsupport::EngineTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(StarsRow, FillsTheFirstStarsAndEmptiesTheRest) {
    auto* stars = GameObject::CreateWith<engine::ui::RectTransform>("Stars")->AddComponent<Harlix::UI::StarsUI>();
    // The two icons have to differ, or a filled star could not be told from an empty one in the
    // comparison below.
    stars->starIcon = engine::ui::Sprites::Star();
    stars->starBackgroundIcon = engine::ui::Sprites::Circle();
    for (int i = 0; i < 5; ++i)
        stars->stars.emplace_back(GameObject::CreateWith<engine::ui::RectTransform>("Star", stars->transform())
                                      ->AddComponent<engine::ui::Image>());
    stars->SetCount(GetParam().count);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stars->stars[i]->sprite, i < GetParam().filled ? stars->starIcon : stars->starBackgroundIcon) << "star " << i;
}

// Counts outside the row are limited to it: 7 fills all five stars and -1 fills none, with no
// access beyond the list.
INSTANTIATE_TEST_SUITE_P(Counts, StarsRow,
                         ::testing::Values(StarsCase{2, 2}, StarsCase{0, 0}, StarsCase{5, 5}, StarsCase{7, 5},
                                           StarsCase{-1, 0}));

TEST_F(ScreenTest, TheFrameCounterShowsTheFramesOfEachWindowOfAtLeastOneSecond) {
    auto* counter = GameObject::CreateWith<engine::ui::RectTransform>("FPS")->AddComponent<Harlix::UI::FPSCounter>();
    counter->counterText = counter->gameObject()->AddComponent<engine::ui::Text>();
    // This frame opens the first window and is not counted itself. Three frames of 0.25 s then
    // make 0.75 s and leave the text empty; the fourth reaches 1 s and gives 4. Both 0.25 and
    // 0.125 are exact in binary, so the sums meet the second without rounding.
    Frames(1);  // starts counting
    Frames(3, 0.25);
    EXPECT_EQ(counter->counterText->text, "");
    Frames(1, 0.25);
    EXPECT_EQ(counter->counterText->text, "4");
    // Seven frames make 0.875 s, so the previous 4 stays on display; the eighth completes the
    // second window.
    Frames(7, 0.125);
    EXPECT_EQ(counter->counterText->text, "4");
    Frames(1, 0.125);
    EXPECT_EQ(counter->counterText->text, "8");
    // a frame past the second counts in the window it ends
    Frames(2, 0.3);
    // The window is 0.3 + 0.3 + 0.5 = 1.1 s long and shows 3, the plain number of frames, not a
    // rate divided by the 1.1 s.
    Frames(1, 0.5);
    EXPECT_EQ(counter->counterText->text, "3");
}

// Adds the touch source and a controller with two hints to the lone game controller, whose level
// events bring up the first hint.
class TapHintTest : public ScreenTest {
protected:
    InputSystem* input = GameObject::Create("InputSystem")->AddComponent<InputSystem>();
    Harlix::UI::TutorialController* controller =
        GameObject::CreateWith<engine::ui::RectTransform>("Tutorial")->AddComponent<Harlix::UI::TutorialController>();
    std::vector<Harlix::UI::TutorialItem*> items;

    // The hints are entered in the controller's list before the first frame runs. After that frame
    // both are expected to be off, so the list has to be complete by then.
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            items.push_back(GameObject::CreateWith<engine::ui::RectTransform>("Hint", controller->transform())
                                ->AddComponent<Harlix::UI::TutorialItem>());
            controller->tutorialItems.emplace_back(items.back());
        }
        Frames(1);
    }
};

TEST_F(TapHintTest, TheFirstHintShowsAtEveryLevelChangeAndGoesAtTheNextTouch) {
    EXPECT_FALSE(items[0]->gameObject()->activeSelf());
    EXPECT_FALSE(items[1]->gameObject()->activeSelf());
    // The second round shows that neither the level handler nor the touch handler is used up by
    // its first call.
    for (int round = 0; round < 2; ++round) {
        game->OnLevelStartLoading.Invoke(0);
        EXPECT_TRUE(items[0]->gameObject()->activeSelf());
        EXPECT_FALSE(items[1]->gameObject()->activeSelf());
        input->OnTouch.Invoke();
        EXPECT_FALSE(items[0]->gameObject()->activeSelf());
    }

    controller->ShowTutorial(1);
    EXPECT_EQ(controller->currentTutorialNumber, 1);
    EXPECT_TRUE(items[1]->gameObject()->activeSelf());
    // With two hints the valid numbers are 0 and 1. An invalid number changes nothing: the current
    // number stays 1, and hint 1 stays up for the touch below to remove.
    controller->ShowTutorial(2);  // no such hint
    EXPECT_EQ(controller->currentTutorialNumber, 1);
    input->OnTouch.Invoke();
    EXPECT_FALSE(items[1]->gameObject()->activeSelf());
}

TEST_F(TapHintTest, ADestroyedControllerNoLongerListens) {
    engine::Destroy(controller->gameObject());
    Frames(1);
    EXPECT_FALSE(game->OnLevelStartLoading.HasHandlers());
    EXPECT_FALSE(input->OnTouch.HasHandlers());
    // Raising both events after the destruction must reach nobody; a handler left behind would
    // work on a controller that no longer exists.
    game->OnLevelStartLoading.Invoke(0);
    input->OnTouch.Invoke();
}

// The booted game with a save whose level is 3 and whose balance is 5 coins.
class MainSceneLabelsTest : public testsupport::GameSessionTest {
protected:
    Harlix::UI::LevelUI* level = nullptr;
    Harlix::UI::CoinsUI* coins = nullptr;

    // Takes the place of the base set-up: the save has to be in the store before the session is
    // created, since the session takes ownership of the store and loads from it. Start returns an
    // error text, empty on success.
    void SetUp() override {
        GameOptions options;
        options.headless = true;
        options.saveDir = ::testing::TempDir() + "bb-session";
        auto store = std::make_unique<engine::MemoryStore>();
        store->SetString("GameData", R"({"Level":{"value":3},"Coins":{"value":5},"isFirstBattleEnd":{"value":false}})");
        session = std::make_unique<GameSession>(options, std::move(store));
        ASSERT_EQ(session->Start(), "");
        // Two waits are needed. No level change is under way before the first one begins either,
        // so waiting only for its end could succeed too early, before the labels have been filled.
        ASSERT_TRUE(RunUntil([] { return GameC::Instance() && SLS::Ready() && GameC::Instance()->levelChangeUnderWay(); }));
        ASSERT_TRUE(RunUntil([] { return !GameC::Instance()->levelChangeUnderWay(); }));
        level = engine::FindObjectOfType<Harlix::UI::LevelUI>();
        coins = engine::FindObjectOfType<Harlix::UI::CoinsUI>();
        ASSERT_TRUE(level && level->levelText && coins && coins->coinsText);
    }
    void LoadLevel(LevelsController::LevelKeyData key) {
        GameC::Instance()->LoadLevel(key);
        // Waits only for the end, so the change has to be under way by the time GameC::LoadLevel
        // returns.
        ASSERT_TRUE(RunUntil([] { return !GameC::Instance()->levelChangeUnderWay(); }));
    }
};

TEST_F(MainSceneLabelsTest, TheLevelLabelShowsTheStoredLevelAfterEveryLevelLoad) {
    EXPECT_EQ(level->levelFormat, "Level {0}");
    EXPECT_EQ(level->levelText->text, "Level 3");
    LoadLevel(LevelsController::LevelKeyData::BattleLevel);
    EXPECT_EQ(level->levelText->text, "Level 3");

    // a new stored level shows at the next load, whichever level it is
    SLS::Data().GameData.Level.SetValue(4);
    // Writing the cell does not touch this label; its text is made anew when a level loads, with
    // {0} replaced by the stored level.
    EXPECT_EQ(level->levelText->text, "Level 3");
    LoadLevel(LevelsController::LevelKeyData::MergeLevel);
    EXPECT_EQ(level->levelText->text, "Level 4");
}

TEST_F(MainSceneLabelsTest, TheCoinLabelFollowsTheStoredCoinsAtOnce) {
    EXPECT_EQ(coins->coinsText->text, "5");
    SLS::Data().GameData.Coins.SetValue(7);
    // Unlike the level label, this one follows the cell's change within SetValue, with no frame or
    // level load in between. The number is written plainly, so 1234 has no separator.
    EXPECT_EQ(coins->coinsText->text, "7");
    SLS::Data().GameData.Coins.SetValue(1234);
    EXPECT_EQ(coins->coinsText->text, "1234");
}

TEST_F(MainSceneLabelsTest, TheRegistryOfTheMainSceneWaitsForTheLaterScreens) {
    // SetUp has already waited for the first level change to end, so the references are checked on
    // a main scene that is fully built.
    MenuUI* menu = MenuUI::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->settingsUI) << "the settings panel comes with the main scene";
    EXPECT_TRUE(menu->passiveUI) << "so does the passive track";
    EXPECT_TRUE(menu->winUI) << "and the end screens";
    EXPECT_TRUE(menu->loseUI);
}

}  // namespace
