#include <gtest/gtest.h>

#include "battle/BattleLevelController.h"
#include "battle/CharactersUltaUIPrefab.h"
#include "battle/CharacterChoiceUIController.h"
#include "battle/Damagable.h"
#include "battle/UltimateUI.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"
#include "support/NamedTaps.h"
#include "support/StoredCollection.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Rgb;

class BattleScreenshotTest : public testsupport::WindowedGameTest {
protected:
    // The merge level with four owned characters, then the battle level's army choice.
    bool OpenTheArmyChoice(const std::string& shot, const char* collection = testsupport::kFourCharacters) {
        if (!OpenWindow(shot, [](GameOptions& options) { options.seed = 12; })) return false;
        EXPECT_TRUE(ReachTheMergeLevel(10));
        SLS::Data().CharactersData.LoadFromJson(collection);
        SLS::Data().FTUEData.isMainTutorialEnd.SetValue(true);
        GameC::Instance()->LoadLevel(LevelsController::LevelKeyData::BattleLevel);
        testsupport::NamedTaps taps(*session);
        EXPECT_TRUE(taps.Await("card:3"));
        for (const char* card : {"card:0", "card:1", "card:2"}) EXPECT_TRUE(taps.Tap(card));
        return taps.Await("startBattleButton", 5.0);
    }
    static int Count(const testsupport::PngImage& image, const std::function<bool(Rgb)>& accepts) {
        return image.Count({image.width / 2, image.height / 2, image.width, image.height}, accepts);
    }
};

// The chosen army on its stands facing the enemy's, the orange VS sign between them, and the cards
// with their portraits on the cream panel.
TEST_F(BattleScreenshotTest, TheArmyChoiceShowsPortraitsAndTheVsSign) {
    if (!OpenTheArmyChoice("battle-choice.png")) return;
    StepFrames(60);  // the VS sign has flown in
    ASSERT_EQ(QuitAndRun(), 0);
    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_GT(Count(image, [](Rgb c) { return c.r > 230 && c.g > 140 && c.g < 200 && c.b < 80; }), 400) << "the VS sign";
    const auto cream = [](Rgb c) { return c.r > 235 && c.g > 225 && c.b > 200; };
    EXPECT_GT(image.Count({image.width / 2, image.height * 3 / 4, image.width, image.height / 2}, cream), 5000) << "the panel";
    // a portrait is a picture, not a flat plate: many shades inside the first card
    EXPECT_GT(image.Count({image.width / 5, image.height * 3 / 5, image.width / 8, image.height / 16},
                          [](Rgb c) { return c.r + c.g + c.b > 200 && !(c.r > 235 && c.g > 225 && c.b > 200); }),
              200)
        << "the first card's portrait";
}

// A player's ultimate in a fight: the dark fog over the field and the hit-point bars.
TEST_F(BattleScreenshotTest, AnUltimateDarkensTheFieldWithItsFog) {
    // the dinosaur charges its ultimate in about a second
    std::string quick = testsupport::kFourCharacters;
    const std::string rex = "\"characterTextureDataIdentificator\":116}";
    quick.replace(quick.find(rex), rex.size(), "\"characterTextureDataIdentificator\":116,\"addStatsData\":{\"ultimateCooldown\":-28.0}}");
    if (!OpenTheArmyChoice("battle-ultimate.png", quick.c_str())) return;
    testsupport::NamedTaps taps(*session);
    ASSERT_TRUE(taps.Tap("startBattleButton"));
    BattleLevelController* battle = BattleLevelController::Instance();
    ASSERT_NE(battle, nullptr);
    for (int i = 0; i < 60 * 30 && !(battle->ultimateUI->allParts.size() > 0 && battle->ultimateUI->allParts[0]->IsCharged() &&
                                     !battle->isSlowTimeNow);
         ++i)
        StepFrames(1);
    ASSERT_TRUE(taps.AwaitAndTap("ultimate:0"));
    StepFrames(30);  // the fog has faded in, the attacker hangs in the air
    ASSERT_TRUE(battle->isSlowTimeNow);
    ASSERT_EQ(QuitAndRun(), 0);
    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    const auto dark = [](Rgb c) { return c.r + c.g + c.b < 200; };
    EXPECT_GT(Count(image, dark), image.width * image.height / 3) << "the fog";
}

// Three against three on the meadow: the players' green and the enemies' red hit-point bars over
// the floor, and the pale yellow pop-up of a blow that has just landed.
TEST_F(BattleScreenshotTest, AFightShowsItsBarsAndAPopUp) {
    if (!OpenTheArmyChoice("battle-fight.png")) return;
    testsupport::NamedTaps taps(*session);
    ASSERT_TRUE(taps.Tap("startBattleButton"));
    BattleLevelController* battle = BattleLevelController::Instance();
    const auto struck = [battle] {
        for (const auto& unit : battle->enemyStartArmy)
            if (unit && unit->damagable && unit->damagable->hp < unit->battleData->hp) return true;
        return false;
    };
    for (int i = 0; i < 60 * 30 && !struck(); ++i) StepFrames(1);
    ASSERT_TRUE(struck()) << "nobody struck";
    StepFrames(12);  // the pop-up has grown
    ASSERT_EQ(QuitAndRun(), 0);
    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    const auto floor = [](Rgb c) { return c.g > 100 && c.r < c.g - 20 && c.b < c.g - 40; };
    EXPECT_GT(Count(image, floor), image.width * image.height / 10) << "the meadow";
    EXPECT_GT(Count(image, [](Rgb c) { return c.g > 170 && c.r < 120 && c.b < 120; }), 40) << "the players' bars";
    EXPECT_GT(Count(image, [](Rgb c) { return c.r > 190 && c.g < 90 && c.b < 90; }), 40) << "the enemies' bars";
    EXPECT_GT(Count(image, [](Rgb c) { return c.r > 230 && c.g > 200 && c.b > 100 && c.b < 180; }), 20) << "a damage pop-up";
}

}  // namespace
