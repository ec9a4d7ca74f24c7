/*
 * Plays the mythic upgrade from feeding to its end, its undo and back buttons, and the refusal at
 * the top level. BootWithMythic stores one Mystical character and three ordinary ones,
 * OpenPodiumWithMyth puts the first on the podium, and FeedFirstCharacter feeds it from the front
 * of the characters shelf. Feeding changes only the preview, and the stored record may change only
 * when an upgrade is run, so the tests compare the record's text before and after. Expected levels
 * and powers are asked of the game's own code, so the tests do not repeat its tables.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "e2e/MergeSceneFixture.h"
#include "engine/text/Format.h"
#include "foundation/DataHolder.h"
#include "merge/MythicUpgradeButtons.h"
#include "merge/MythicalUpgradeController.h"
#include "support/NamedTaps.h"

namespace {

using testsupport::MergeSceneTest;

const char* kFirstBattleEnded = R"({"isFirstBattleEnd":{"value":true}})";
const char* kMythicTutorialDone =
    R"({"isMainTutorialEnd":{"value":true},"isCharacterMergeTutorialEnd":{"value":true},"passiveUITutorialEndCount":{"value":4},)"
    R"("isMythicUpgradeTutorialComplete":{"value":true},"isMythicUpgradeTutorialEnd":{"value":true}})";

// a Mystical dinosaur of the given experience, stored first, and three ordinary characters to feed it
std::string Characters(float xp) {
    // Doubled braces come out as single ones, and {0:F1} is replaced by the experience with one
    // decimal, so 3000 is stored as 3000.0.
    return engine::Format(R"({{"characters":[
  {{"characterName":"Myth","characterRarity":5,"characterMainDataIdentificator":116,"characterWeaponDataIdentificator":117,"characterTextureDataIdentificator":116,
    "addStatsData":{{"hp":10.0,"damage":1.0}},"mythicalAddData":{{"element":1,"xp":{0:F1}}}}},
  {{"characterName":"Ada","characterRarity":0,"characterMainDataIdentificator":104,"characterWeaponDataIdentificator":108,"characterTextureDataIdentificator":119}},
  {{"characterName":"Bo","characterRarity":1,"characterMainDataIdentificator":119,"characterWeaponDataIdentificator":101,"characterTextureDataIdentificator":104}},
  {{"characterName":"Rio","characterRarity":2,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":108}}]}})",
                          xp);
}

class MythicUpgrade : public MergeSceneTest {
protected:
    void BootWithMythic(float xp, bool tutorialDone = false) {
        // The boot has already stored its own tutorial record when this seed runs, so writing
        // FTUEData here replaces it; without tutorialDone the fixture's record stays.
        BootToMerge([xp, tutorialDone](engine::Store& store) {
            StoreRecord(store, "GameData", kFirstBattleEnded);
            StoreRecord(store, "CharactersData", Characters(xp));
            if (tutorialDone) StoreRecord(store, "FTUEData", kMythicTutorialDone);
        });
        // The helper is bound to the running session, so it can be made only after the boot.
        taps = std::make_unique<testsupport::NamedTaps>(*session);
    }

    static MythicalUpgradeController& Upgrade() { return *MythicalUpgradeController::Instance(); }
    static MythicUpgradeUI& Screen() { return *Upgrade().mythicUpgradeUI; }
    std::string StoredCharacters() const { return session->store().GetString("CharactersData"); }
    static nlohmann::json StoredList(const std::string& text) { return nlohmann::json::parse(text)["characters"]; }

    // the mythic tab raises the podium; a tap on the shelf's first cell puts Myth on it
    void OpenPodiumWithMyth() {
        Tap("MythicTab");
        RunSeconds(2.0);
        Tap("mythic:0");
        RunSeconds(1.5);
        ASSERT_TRUE(Merge().isMythicMode);
        ASSERT_TRUE(Upgrade().workCharacter);
    }

    // The power of the characters shelf's first character, then a tap that feeds it to the podium.
    int FeedFirstCharacter() {
        // The power is worked out before the tap, because feeding takes the character off the
        // shelf. Names follow the places on the shelf, so after each feed the next character is
        // character:0 and the same call can be repeated.
        CharacterInventoryCell* cell = Merge().charactersInventory->cells.front().Get();
        BattleCharacterData stats;
        stats.Init(*cell->itemData);
        const int power = stats.FullCalculatePower();
        Tap("character:0");
        RunSeconds(0.8);
        return power;
    }

    // Looks the level up in the game's own table, so a change to the level thresholds does not
    // break the tests.
    static int LevelOf(float xp) { return DataHolder::Instance()->mythicLevelsData.GetLevelByValue(xp); }

    std::unique_ptr<testsupport::NamedTaps> taps;
};

// Three fed characters, the first upgrade: the buttons wait for the third, the run eats them, and
// the store then holds the upgraded character alone, last, with its experience and stats.
TEST_F(MythicUpgrade, FeedingThreeCharactersUpgradesTheMysticalOneAndStoresIt) {
    // No first upgrade is recorded in this run, so the buttons wait for three fed characters.
    BootWithMythic(3000.0f);
    OpenPodiumWithMyth();
    EXPECT_TRUE(Upgrade().selectedObject->BarrelEffects()->isMythicMode) << "the podium stands in the barrel's place";
    EXPECT_EQ(Screen().nametext->text, "Myth");
    EXPECT_EQ(Screen().levelText->text, std::to_string(LevelOf(3000.0f)) + "级");
    // The text kept here is compared after the feeding, to show that nothing was saved before the
    // upgrade button was pressed.
    const std::string before = StoredCharacters();

    int fedPower = FeedFirstCharacter();
    fedPower += FeedFirstCharacter();
    EXPECT_FALSE(testsupport::NamedTaps::Ready("upgradeMythicCharacterButton")) << "before the first upgrade, two are not enough";
    fedPower += FeedFirstCharacter();
    ASSERT_TRUE(taps->Await("upgradeMythicCharacterButton", 2.0)) << "the third fed character brings the upgrade button";
    EXPECT_TRUE(testsupport::NamedTaps::Ready("cancelMythicUpgradeButton"));
    // Fed power counts one for one as experience: powers of 100, 200 and 300, for example, would
    // make 3600 of 3000.
    const float newXP = 3000.0f + static_cast<float>(fedPower);
    EXPECT_FLOAT_EQ(Upgrade().newCharacterPowerXP, newXP);
    EXPECT_EQ(Merge().charactersInventory->cells.size(), 0u) << "all three left the shelf";
    EXPECT_EQ(StoredCharacters(), before) << "feeding writes nothing";

    ASSERT_TRUE(taps->Tap("upgradeMythicCharacterButton"));
    ASSERT_TRUE(taps->Await("endUpgradeMythicButton", 15.0)) << "the run ends with the end button";
    // The stats grow by the levels gained, not by the experience. With three levels gained, 10 hp
    // would become 10 + 3 * 15 = 55 and 1 damage would become 1 + 3 * 2 = 7.
    const int gained = LevelOf(newXP) - LevelOf(3000.0f);
    const nlohmann::json stored = StoredList(StoredCharacters());
    ASSERT_EQ(stored.size(), 1u) << "the fed characters are gone";
    EXPECT_EQ(stored[0]["characterName"], "Myth");
    EXPECT_FLOAT_EQ(stored[0]["mythicalAddData"]["xp"].get<float>(), newXP);
    EXPECT_EQ(stored[0]["mythicalAddData"]["element"], 1);
    EXPECT_FLOAT_EQ(stored[0]["addStatsData"]["hp"].get<float>(), 10.0f + 15.0f * static_cast<float>(gained));
    EXPECT_FLOAT_EQ(stored[0]["addStatsData"]["damage"].get<float>(), 1.0f + 2.0f * static_cast<float>(gained));
    // Finishing the run must also record the first upgrade, which lowers the number of characters
    // needed from three to one.
    EXPECT_NE(session->store().GetString("FTUEData").find(R"("isMythicUpgradeTutorialComplete":{"value":true})"), std::string::npos);
    EXPECT_FALSE(Merge().isMythicMode);
    RunSeconds(8.0);
    // The list may still hold its references, but each must be empty by now, because the fed
    // models have been destroyed.
    for (const auto& fed : Upgrade().selectedItemsToUpgrade) EXPECT_FALSE(fed);

    ASSERT_TRUE(taps->Tap("endUpgradeMythicButton"));
    RunSeconds(2.5);
    EXPECT_FALSE(Upgrade().workCharacter) << "the podium is empty";
    EXPECT_TRUE(Merge().changeInventory->itemsSelect->gameObject()->activeSelf()) << "back on the items tab";
    const PodiumStage& stage = *Upgrade().podiumStage;
    // The podium has to be back at its remembered start position, not merely out of use.
    EXPECT_LT(glm::distance(stage.podium->position(), stage.podiumStartPos), 0.01f) << "the podium went down";
    EXPECT_FALSE(Upgrade().selectedObject->BarrelEffects()->isMythicMode) << "and the barrel is back";
}

// Undo gives the fed character back and leaves the store as it was; so does back.
TEST_F(MythicUpgrade, UndoAndBackLeaveTheStoreUntouched) {
    // The first upgrade is stored as done, so a single fed character brings the buttons.
    BootWithMythic(3000.0f, true);
    OpenPodiumWithMyth();
    const std::string before = StoredCharacters();
    FeedFirstCharacter();
    ASSERT_TRUE(taps->Await("cancelMythicUpgradeButton", 2.0)) << "after a first upgrade one fed character is enough";
    ASSERT_EQ(Merge().charactersInventory->cells.size(), 2u);

    ASSERT_TRUE(taps->Tap("cancelMythicUpgradeButton"));
    RunSeconds(1.0);
    // Undo must restore both sides: the stored text stays the same, and the shelf goes from two
    // characters back to three.
    EXPECT_EQ(StoredCharacters(), before);
    EXPECT_EQ(Merge().charactersInventory->cells.size(), 3u) << "the fed character is back on the shelf";
    EXPECT_FLOAT_EQ(Upgrade().newCharacterPowerXP, 3000.0f) << "the preview is the character's own experience again";
    EXPECT_TRUE(Upgrade().selectedItemsToUpgrade.empty());
    EXPECT_TRUE(Merge().isMythicMode) << "the character stays on the podium";

    // Feeds again so that back is pressed with a character still pending; it has to return that
    // one as well as Myth.
    FeedFirstCharacter();
    ASSERT_TRUE(taps->AwaitAndTap("backMythicUpgradeButton", 2.0));
    RunSeconds(1.5);
    EXPECT_EQ(StoredCharacters(), before);
    EXPECT_FALSE(Merge().isMythicMode);
    EXPECT_FALSE(Upgrade().workData);
    // The cell count alone would not show that Myth came back, so the cell must also hold its
    // model.
    ASSERT_EQ(Merge().mythicCharactersInventory->cells.size(), 1u);
    EXPECT_TRUE(Merge().mythicCharactersInventory->cells.front()->Item()) << "Myth is back on the mythic shelf";
    EXPECT_EQ(Merge().charactersInventory->cells.size(), 3u);
    EXPECT_FALSE(testsupport::NamedTaps::Ready("backMythicUpgradeButton"));
}

// A character at the top level takes no food: the feed is refused with a message, and the
// character offered stays in the collection.
TEST_F(MythicUpgrade, FeedingAtTheTopLevelIsRefused) {
    // An experience this large puts the character at the top level, and the stored tutorial rules
    // out the three-character minimum as the reason for the missing button.
    BootWithMythic(1.0e7f, true);
    OpenPodiumWithMyth();
    const std::string before = StoredCharacters();
    Tap("character:0");
    RunSeconds(0.5);
    EXPECT_TRUE(Upgrade().selectedItemsToUpgrade.empty());
    ASSERT_TRUE(Screen().topLevelText->gameObject()->activeSelf()) << "the screen says why";
    EXPECT_EQ(Screen().topLevelText->text, "已满级，不能再吞噬角色了");
    EXPECT_EQ(Merge().charactersInventory->cells.size(), 3u);
    // The offered character's model must still stand in its cell, not just be counted.
    EXPECT_TRUE(Merge().charactersInventory->cells.front()->Item());
    EXPECT_FALSE(testsupport::NamedTaps::Ready("upgradeMythicCharacterButton"));
    // The message hides by itself, so the test outlasts it and checks the store once more.
    RunSeconds(3.0);
    EXPECT_EQ(StoredCharacters(), before);
    EXPECT_FALSE(Screen().topLevelText->gameObject()->activeSelf()) << "the message goes";
}

}  // namespace
