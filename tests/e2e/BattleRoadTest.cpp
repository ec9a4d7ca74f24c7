/*
 * Takes battles from the army choice to their records and checks what the player may do on the
 * way. Two tests fight through PlayBattle and examine its outcome, a copy of the store with the
 * analytics and statistics lines; the other two stop at the choice screen and tap its cards and
 * buttons. The tests boot their own session, and the repeat test boots twice to compare two runs
 * of the same seed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/CharacterChoiceUIController.h"
#include "support/BattleRoadFixture.h"

namespace {

using testsupport::kFourCharacters;
using testsupport::StrongCollection;
using BattleOutcome = testsupport::BattleOutcome;

class BattleRoad : public testsupport::BattleRoadTest {};

TEST_F(BattleRoad, TheFirstBattleIsChosenFoughtCountedSavedAndReported) {
    Boot(21, false);
    const BattleOutcome outcome = PlayBattle(false);
    // the tutorial's battle: the player's side is far stronger
    EXPECT_TRUE(outcome.won);
    const nlohmann::json values = Record(outcome.store, "ValuesData");
    EXPECT_EQ(values["allBattleCount"]["value"], 1);
    // The expectation on the win above does not end the test, so this line still checks the right
    // count after a loss: 0 instead of 1.
    EXPECT_EQ(values["battleWinCount"]["value"], outcome.won ? 1 : 0);
    EXPECT_EQ(Record(outcome.store, "GameData")["isFirstBattleEnd"]["value"], true);
    EXPECT_EQ(Record(outcome.store, "FTUEData")["isMainTutorialEnd"]["value"], true);
    EXPECT_EQ(outcome.store.at("Level"), 1) << "the stored level counter counts the fight";

    std::vector<nlohmann::json> levelEvents;
    for (const std::string& line : outcome.analytics) {
        const nlohmann::json event = nlohmann::json::parse(line);
        // The whole event is searched as text, so the word counts in a key as well as in a value,
        // in either spelling.
        if (event.dump().find("level") != std::string::npos || event.dump().find("Level") != std::string::npos)
            levelEvents.push_back(event);
    }
    ASSERT_GE(levelEvents.size(), 2u) << "a start and an end";
    std::vector<std::string> levelStats;
    for (const std::string& line : outcome.statistics)
        if (line.find("\"1\"") != std::string::npos) levelStats.push_back(line);
    EXPECT_GE(levelStats.size(), 2u) << "the start and the result carry the same level number";
}

TEST_F(BattleRoad, ARandomArmyAgainstTheWeakenedEnemyRepeatsExactlyWithItsSeed) {
    const std::string strong = StrongCollection();
    Boot(33, true, strong.c_str());
    const BattleOutcome first = PlayBattle(true);
    const auto* choice = engine::FindObjectOfType<CharacterChoiceUIController>(true);
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->isRandomSelect);
    EXPECT_EQ(choice->selectedPlayerArmy.size(), 3u);
    // The first session must be gone before the second boots, so that the repeat starts afresh.
    // The choice pointer belongs to it and must not be used from here on.
    session.reset();

    Boot(33, true, strong.c_str());
    const BattleOutcome second = PlayBattle(true);
    // Which side wins does not matter here, only that both runs agree.
    EXPECT_EQ(first.won, second.won);
    EXPECT_EQ(Record(first.store, "ValuesData"), Record(second.store, "ValuesData"));
    EXPECT_EQ(first.store.at("Level"), second.store.at("Level"));
    // the result line carries every damage total and the hit points left, to the last digit
    const auto result = [](const BattleOutcome& o) {
        // Searches from the end, so the latest matching line is taken; without a match the result
        // is an empty string.
        for (auto it = o.analytics.rbegin(); it != o.analytics.rend(); ++it)
            if (it->find("direct_dmg_dealt") != std::string::npos) return *it;
        return std::string();
    };
    // Two empty strings would be equal, so the comparison below means something only once a line
    // was found.
    ASSERT_FALSE(result(first).empty());
    EXPECT_EQ(result(first), result(second));
}

TEST_F(BattleRoad, TheFightButtonWaitsForTheEnemyAndASecondRandomPressIsIgnored) {
    Boot(8, true);
    testsupport::NamedTaps taps(*session);
    EnterBattle();
    // The fourth card is awaited though only the first three are tapped, so the whole row is there
    // before the choice starts.
    ASSERT_TRUE(taps.Await("card:3"));
    auto* choice = engine::FindObjectOfType<CharacterChoiceUIController>();
    ASSERT_NE(choice, nullptr);
    ASSERT_FALSE(choice->isFindEnemy);
    for (const char* card : {"card:0", "card:1", "card:2"}) ASSERT_TRUE(taps.Tap(card));
    EXPECT_EQ(choice->selectedPlayerArmy.size(), 3u);
    // Three chosen cards are not enough by themselves; the button also depends on the search,
    // which ends without any further tap.
    EXPECT_FALSE(taps.Ready("startBattleButton")) << "the enemy is still being searched for";
    ASSERT_TRUE(taps.Await("startBattleButton", 5.0));
    EXPECT_TRUE(choice->isFindEnemy);

    // two random presses in a row: the first one's picks stand
    ASSERT_TRUE(taps.AwaitAndTap("randomButton"));
    ASSERT_TRUE(taps.Tap("randomButton"));
    // Gives a wrongly accepted second press time to change the army before it is counted.
    RunUntil([] { return false; }, 1.5);
    EXPECT_EQ(choice->selectedPlayerArmy.size(), 3u);
    EXPECT_TRUE(choice->isRandomSelect);
    // a manual tap after a random army makes it a manual one
    ASSERT_TRUE(taps.Tap(choice->selectedPlayerArmyPrefabs.front()->gameObject()->name()));
    EXPECT_FALSE(choice->isRandomSelect);
}

TEST_F(BattleRoad, OneOwnedCharacterGivesOneStandOneCardAndTwoBlanks) {
    Boot(8, true, R"({"characters":[{"characterName":"Fin","characterRarity":0,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":101}]})");
    testsupport::NamedTaps taps(*session);
    EnterBattle();
    ASSERT_TRUE(taps.Await("card:0"));
    RunUntil([] { return false; }, 3.5);
    auto* choice = engine::FindObjectOfType<CharacterChoiceUIController>();
    EXPECT_EQ(choice->charactersCount, 1);
    EXPECT_EQ(choice->playerChoiceCharacters.size(), 1u);
    // Blanks continue the cards' numbering: card 0 and blanks 1 and 2 fill the three places.
    EXPECT_NE(testsupport::NamedTaps::Find("blank:1"), nullptr);
    EXPECT_NE(testsupport::NamedTaps::Find("blank:2"), nullptr);
    ASSERT_TRUE(taps.Tap("card:0"));
    // An army of one is enough to start; the missing two must not hold the button back.
    EXPECT_TRUE(taps.Await("startBattleButton", 2.0));
}

}  // namespace
