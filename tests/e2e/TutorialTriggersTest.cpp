#include <gtest/gtest.h>

#include <string>

#include "arena/PassiveUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/GameC.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "support/GameSessionFixture.h"
#include "support/NamedTaps.h"
#include "tutorial/FTUEController.h"
#include "tutorial/FTUEHelperMerge.h"
#include "tutorial/TutorialRun.h"

namespace {

// Four characters, one of them Mystical: the create-more click asks for both tutorials.
constexpr const char* kWithMystical = R"({"characters":[
 {"characterName":"Rex","characterRarity":4,"characterMainDataIdentificator":116,"characterWeaponDataIdentificator":117,"characterTextureDataIdentificator":116},
 {"characterName":"Sky","characterRarity":3,"characterMainDataIdentificator":115,"characterWeaponDataIdentificator":115,"characterTextureDataIdentificator":102},
 {"characterName":"Moo","characterRarity":2,"characterMainDataIdentificator":110,"characterWeaponDataIdentificator":109,"characterTextureDataIdentificator":110},
 {"characterName":"Orb","characterRarity":5,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":101}]})";

// The tutorials' own start and end rules, on short lists whose parts complete on the testers'
// buttons of a developer run (always on screen, so each list plays in any level).
class TutorialTriggers : public testsupport::GameSessionTest {
protected:
    void Boot(const std::string& characters) {
        StartGame([](GameOptions& options) { options.developer = true; });
        session->store().SetString("FTUEData", R"({"isMainTutorialEnd":{"value":true}})");
        session->store().SetString("GameData", R"({"isFirstBattleEnd":{"value":true}})");
        session->store().SetString("CharactersData", characters);
        ASSERT_TRUE(RunUntil([] {
            MergeSceneController* merge = MergeSceneController::Instance();
            return merge && merge->ftueHelperMerge && merge->itemsInventory && merge->itemsInventory->isInited &&
                   !GameC::Instance()->levelChangeUnderWay();
        }));
    }
    static FTUEController& Controller() { return *FTUEController::Instance(); }
    static FTUEData& Progress() { return SLS::Data().FTUEData; }
    // a part that waits for a click of the named button, the finger visiting it
    static TutorialPartSettings ClickOn(const std::string& name) {
        TutorialPartSettings part;
        part.isUITutorial = true;
        part.tutorialType = TutorialMoveType::SelectOne;
        part.tutorialCompleteType = TutorialCompleteType::UIButton;
        part.tutorialScene = LevelsController::LevelKeyData::BattleEnvironment_1;  // no level of its own
        part.repeatMoveTargetNames = {name};
        part.timeout = 0.0f;
        return part;
    }
    static void ClickCreateMore() { MergeSceneController::Instance()->ftueHelperMerge->OnCreateMoreButtonClick(); }
    // once nothing covers it (the level curtain opens after the load)
    void Click(const std::string& name) { ASSERT_TRUE(testsupport::NamedTaps(*session).AwaitAndTap(name, 10.0)) << name; }
    static bool Waiting(const TutorialRun* run) { return run && !run->Finished() && run->IsPointing(); }
};

TEST_F(TutorialTriggers, OneClickStartsBothTutorialsAndEachEndsWithItsOwnEndAction) {
    Boot(kWithMystical);
    Controller().characterMergeTutorialParts = {ClickOn("OpenGM")};
    Controller().mythicMergeTutorialParts = {ClickOn("OpenConsole"), ClickOn("OpenConsole")};
    ClickCreateMore();
    EXPECT_TRUE(Progress().isCharacterMergeTutorialEnd.Value()) << "set as the tutorial starts";
    ASSERT_TRUE(RunUntil([] { return Waiting(Controller().CharacterMergeRun()) && Waiting(Controller().MythicRun()); }, 5.0));

    Click("OpenConsole");
    ASSERT_TRUE(RunUntil([] { return Controller().MythicRun()->CurrentPart() == 1 && Controller().MythicRun()->IsPointing(); }, 5.0));
    EXPECT_FALSE(Progress().isMythicUpgradeTutorialEnd.Value());
    Click("OpenConsole");
    ASSERT_TRUE(RunUntil([] { return Controller().MythicRun()->Finished(); }, 5.0));
    EXPECT_TRUE(Progress().isMythicUpgradeTutorialEnd.Value()) << "after its second part";
    EXPECT_TRUE(Progress().isMythicUpgradeTutorialComplete.Value()) << "its end action";

    // the mythic tutorial's end hid the fingers; the character merge tutorial still waits for its click
    TutorialRun* characters = Controller().CharacterMergeRun();
    ASSERT_NE(characters, nullptr);
    EXPECT_FALSE(characters->Finished());
    EXPECT_EQ(characters->CurrentPart(), 0);
    Click("OpenGM");
    ASSERT_TRUE(RunUntil([characters] { return characters->Finished(); }, 5.0)) << "the loop of the other tutorial was stopped";

    // neither starts again
    ClickCreateMore();
    RunSeconds(0.5);
    EXPECT_EQ(Controller().CharacterMergeRun(), characters);
    EXPECT_TRUE(Controller().CharacterMergeRun()->Finished());
    EXPECT_TRUE(Controller().MythicRun()->Finished());
}

TEST_F(TutorialTriggers, TwoCharactersStartNoCharacterMergeTutorial) {
    Boot(R"({"characters":[
 {"characterName":"Rex","characterRarity":4,"characterMainDataIdentificator":116,"characterWeaponDataIdentificator":117,"characterTextureDataIdentificator":116},
 {"characterName":"Sky","characterRarity":3,"characterMainDataIdentificator":115,"characterWeaponDataIdentificator":115,"characterTextureDataIdentificator":102}]})");
    ClickCreateMore();
    RunSeconds(0.5);
    EXPECT_EQ(Controller().CharacterMergeRun(), nullptr);
    EXPECT_EQ(Controller().MythicRun(), nullptr) << "no Mystical character";
    EXPECT_FALSE(Progress().isCharacterMergeTutorialEnd.Value());
}

// The passive track asks for its tutorial; the run hides the track's continue button until its
// end, then shows it again and counts the run.
TEST_F(TutorialTriggers, ThePassiveTutorialHoldsTheContinueButtonAndCountsItsRun) {
    Boot(kWithMystical);
    Controller().passiveUITutorialParts = {ClickOn("OpenConsole")};
    PassiveUI& track = *MenuUI::Instance()->passiveUI;
    track.OnShowPassiveUITutorial.Invoke();
    ASSERT_TRUE(RunUntil([] { return Waiting(Controller().PassiveRun()); }, 5.0));
    EXPECT_FALSE(track.continueButton->enabled()) << "the continue button waits for the tutorial";
    Click("OpenConsole");
    ASSERT_TRUE(RunUntil([] { return Controller().PassiveRun()->Finished(); }, 5.0));
    EXPECT_TRUE(track.continueButton->enabled());
    EXPECT_EQ(Progress().passiveUITutorialEndCount.Value(), 1);
    session->Flush();
    EXPECT_NE(session->store().GetString("FTUEData").find(R"("passiveUITutorialEndCount":{"value":1})"), std::string::npos);
}

}  // namespace
