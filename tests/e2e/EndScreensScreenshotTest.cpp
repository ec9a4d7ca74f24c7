#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "battle/CharacterChoiceUIController.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "foundation/GameC.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "progression/LoseUI.h"
#include "progression/WinUI.h"
#include "services/GlobalDate.h"
#include "support/BattleRoadFixture.h"
#include "support/NamedTaps.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::NamedTaps;
using testsupport::Rgb;

// one Common shark whose life is nearly gone: the battle is lost
const char* kWeakCollection =
    R"({"characters":[{"characterName":"Fin","characterRarity":0,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":101,"addStatsData":{"hp":-260.0,"damage":-20.0}}]})";

class EndScreensScreenshotTest : public testsupport::WindowedGameTest {
protected:
    // From the merge level through a random army choice to the end screen of the battle, after
    // as many defeats of the run as given.
    bool FightUntilTheEnd(const std::string& lastShot, const std::string& collection, int defeatsBefore = 0) {
        if (!OpenWindow(lastShot, [](GameOptions& options) { options.seed = 4; })) return false;
        EXPECT_TRUE(ReachTheMergeLevel(10));
        GlobalDate::defeatedNum = defeatsBefore;
        SLS::Data().CharactersData.LoadFromJson(collection);
        SLS::Data().FTUEData.isMainTutorialEnd.SetValue(true);
        GameC::Instance()->LoadLevel(LevelsController::LevelKeyData::BattleLevel);
        NamedTaps taps(*session);
        EXPECT_TRUE(taps.AwaitAndTap("randomButton"));
        EXPECT_TRUE(taps.AwaitAndTap("startBattleButton"));
        MenuUI* menu = MenuUI::Instance();
        // the fight itself is not looked at: fewer frames drawn keep the window's run short
        engine::Time::SetTimeScale(4.0f);
        for (int i = 0; i < 60 * 60 && !menu->winUI->content->activeSelf() && !menu->loseUI->content->activeSelf(); ++i)
            StepFrames(1);
        engine::Time::SetTimeScale(1.0f);
        return menu->winUI->content->activeSelf() || menu->loseUI->content->activeSelf();
    }
    // The frame just shown, kept beside the other screenshots.
    testsupport::PngImage Snap(const std::string& name) {
        const std::string path = (std::filesystem::current_path() / "screenshots" / name).string();
        EXPECT_TRUE(session->engine().GetSystem<engine::Renderer>()->SaveScreenshot(path)) << name;
        return testsupport::ReadPng(path);
    }
    bool Await(const std::string& name, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !NamedTaps::Ready(name); ++i) StepFrames(1);
        return NamedTaps::Ready(name);
    }
    // Steps until one of the buttons is ready, then taps it.
    bool RunUntilTapped(NamedTaps& taps, std::initializer_list<const char*> names, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            for (const char* name : names)
                if (NamedTaps::Ready(name)) return taps.Tap(name);
            StepFrames(1);
        }
        return false;
    }
    static int Count(const testsupport::PngImage& image, const std::function<bool(Rgb)>& accepts) {
        return image.Count({image.width / 2, image.height / 2, image.width, image.height}, accepts);
    }
    static bool Cream(Rgb c) { return c.r > 240 && c.g > 230 && c.b > 205; }
};

// The first two stages of a win: both armies with the gold VS and the points counted up, then the
// board with its pink rival rows and the player's green row on its way.
TEST_F(EndScreensScreenshotTest, TheWinScreensInfoAndBoard) {
    if (!FightUntilTheEnd("end-board-scroll.png", testsupport::StrongCollection())) return;
    ASSERT_TRUE(MenuUI::Instance()->winUI->content->activeSelf());
    NamedTaps taps(*session);
    ASSERT_TRUE(Await("nextPartButton", 10.0));
    StepFrames(40);  // the VS mark has landed
    const testsupport::PngImage info = Snap("end-win-info.png");
    ASSERT_TRUE(info.ok) << info.error;
    EXPECT_GT(Count(info, [](Rgb c) { return c.r > 230 && c.g > 140 && c.g < 200 && c.b < 80; }), 400) << "the VS mark";
    EXPECT_GT(Count(info, Cream), info.width * info.height / 5) << "the panel";

    ASSERT_TRUE(taps.Tap("nextPartButton"));
    StepFrames(60 * 2);  // the board has lifted the player's row and scrolls
    ASSERT_EQ(QuitAndRun(), 0);
    const testsupport::PngImage board = Screenshot();
    ASSERT_TRUE(board.ok) << board.error;
    EXPECT_GT(Count(board, [](Rgb c) { return c.r > 235 && c.g > 120 && c.g < 160 && c.b > 120 && c.b < 160; }), 5000) << "rival rows";
    EXPECT_GT(Count(board, [](Rgb c) { return c.g > 200 && c.r > 100 && c.r < 150 && c.b > 120 && c.b < 160; }), 2000) << "the player's row";
}

// The last stage of a win: the item turning on the reward stage with its count.
TEST_F(EndScreensScreenshotTest, TheWinScreensReward) {
    if (!FightUntilTheEnd("end-win-reward.png", testsupport::StrongCollection())) return;
    NamedTaps taps(*session);
    ASSERT_TRUE(Await("nextPartButton", 10.0));
    ASSERT_TRUE(taps.Tap("nextPartButton"));
    ASSERT_TRUE(RunUntilTapped(taps, {"contonueButton", "newLeagueContinueButton"}, 20.0));
    ASSERT_TRUE(Await("WinUI/claimButton", 5.0) || Await("WinUI/continueButton", 1.0));
    ASSERT_EQ(QuitAndRun(), 0);
    const testsupport::PngImage reward = Screenshot();
    ASSERT_TRUE(reward.ok) << reward.error;
    // the item is a turning model, not a flat plate: many shades in the middle of the panel
    EXPECT_GT(reward.Count({reward.width / 2, reward.height * 2 / 5, reward.width / 3, reward.height / 5},
                           [](Rgb c) { return !Cream(c); }),
              1500)
        << "the item's picture";
}

// A loss, then the box offer of the second defeat with its three blue cards.
TEST_F(EndScreensScreenshotTest, TheLoseScreenAndTheOffer) {
    if (!FightUntilTheEnd("end-offer.png", kWeakCollection, 1)) return;  // the second defeat of the run
    ASSERT_TRUE(MenuUI::Instance()->loseUI->content->activeSelf());
    NamedTaps taps(*session);
    ASSERT_TRUE(Await("restartButton", 10.0));
    StepFrames(40);
    const testsupport::PngImage lose = Snap("end-lose.png");
    ASSERT_TRUE(lose.ok) << lose.error;
    EXPECT_GT(Count(lose, Cream), lose.width * lose.height / 5) << "the panel";
    EXPECT_GT(Count(lose, [](Rgb c) { return c.r < 110 && c.g > 95 && c.g < 125 && c.b > 125 && c.b < 160; }), 300) << "the grey-blue title";

    ASSERT_TRUE(taps.Tap("restartButton"));
    ASSERT_TRUE(RunUntilTapped(taps, {"contonueButton"}, 20.0));
    ASSERT_TRUE(Await("LoseUI/continueButton", 10.0));
    ASSERT_TRUE(taps.Tap("LoseUI/continueButton"));
    ASSERT_TRUE(Await("ItemsOffer/getButton", 5.0));
    StepFrames(60 * 2);  // the cards have fallen in
    ASSERT_EQ(QuitAndRun(), 0);
    const testsupport::PngImage offer = Screenshot();
    ASSERT_TRUE(offer.ok) << offer.error;
    EXPECT_GT(Count(offer, [](Rgb c) { return c.r > 120 && c.r < 160 && c.g > 180 && c.g < 215 && c.b > 240; }), 6000) << "the cards";
}

}  // namespace
