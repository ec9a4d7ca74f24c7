/*
 * Checks that tutorial progress is stored as text and read back unchanged, and that an authored
 * tutorial part is read with the right enumeration values and defaults. The record tests share a
 * store held in memory: one FTUEData writes to it and a fresh one loads the result. The settings
 * tests use no store and work on a part filled in code or parsed from JSON.
 */
#include <gtest/gtest.h>

#include "support/MemoryPrefs.h"
#include "tutorial/FTUEData.h"
#include "tutorial/FTUETypes.h"

namespace {

class FTUEDataRecord : public ::testing::Test {
protected:
    // Made anew for each test, so every record test begins as a first run without stored progress.
    testsupport::MemoryPrefs store;
};

// Compared letter by letter. The cells follow the order of the FIELDS list and each is wrapped in
// an object with a value member, so renaming or moving a cell changes the stored text.
constexpr const char* firstRunText =
    R"({"curPassetTutorialPart":{"value":0},"isMainTutorialEnd":{"value":false},"isCharacterMergeTutorialEnd":{"value":false},"isMythicUpgradeTutorialComplete":{"value":false},"isMythicUpgradeTutorialEnd":{"value":false},"passiveUITutorialEndCount":{"value":0}})";

TEST_F(FTUEDataRecord, FirstRunIsWrittenOnlyWhenACellFirstChanges) {
    FTUEData data;
    data.Load();
    EXPECT_FALSE(store.HasKey("FTUEData"));
    data.isMainTutorialEnd.SetValue(false);  // the same value: nothing
    EXPECT_FALSE(store.HasKey("FTUEData"));
    // An explicit Save writes the record even though no cell has changed, which puts the defaults
    // into the store.
    data.Save();
    EXPECT_EQ(store.GetString("FTUEData", ""), firstRunText);
}

TEST_F(FTUEDataRecord, SettingAFlagSavesAndRaisesTheChange) {
    FTUEData data;
    data.Load();
    int raised = 0;
    data.isMainTutorialEnd.OnValueChanged.Add([&](bool value) { raised += value ? 1 : 0; });
    data.isMainTutorialEnd.SetValue(true);
    EXPECT_EQ(raised, 1);
    // No Save was called, so a second record can see the flag only if SetValue wrote it.
    FTUEData loaded;
    loaded.Load();
    EXPECT_TRUE(loaded.isMainTutorialEnd.Value());
    // cells read from stored text are bound to their record as well
    loaded.passiveUITutorialEndCount.SetValue(4);
    FTUEData again;
    again.Load();
    EXPECT_EQ(again.passiveUITutorialEndCount.Value(), 4);
    // Storing the counter must write the whole record: the flag set earlier by another instance is
    // still there.
    EXPECT_TRUE(again.isMainTutorialEnd.Value());
}

TEST(TutorialPartSettings, EnumerationValuesAndEditorProperties) {
    // Authored parts hold enumerations as numbers, such as 3 for DropItem in the next test, so an
    // enumerator inserted in the middle would change the meaning of existing parts.
    EXPECT_EQ(static_cast<int>(TutorialCompleteType::SelectPassive), 10);
    EXPECT_EQ(static_cast<int>(TargetGetType::GetPassiveUICellsButton), 16);
    TutorialPartSettings part;
    part.tutorialType = TutorialMoveType::RepeatMove;
    part.tutorialScene = LevelsController::LevelKeyData::BattleLevel;
    EXPECT_TRUE(part.IsRepeatMoveTutorial());
    EXPECT_TRUE(part.IsNotMoveToTargetTutorial());
    EXPECT_FALSE(part.IsMoveToTargetTutorial());
    EXPECT_FALSE(part.IsMergeScene());
}

TEST(TutorialPartSettings, ReadsAnAuthoredPart) {
    const auto part = engine::FromJson<TutorialPartSettings>(
        R"({"isUITutorial":true,"tutorialType":1,"tutorialCompleteType":3,"tutorialScene":10,"targetGetType":4,)"
        R"("timeout":2.5,"targetObjectOffset":{"x":0.0,"y":1.0,"z":0.0},"isEnableInventoryDrop":true})");
    ASSERT_TRUE(part.ok()) << part.error;
    EXPECT_TRUE(part.value.isUITutorial);
    EXPECT_TRUE(part.value.IsMoveToTargetTutorial());
    EXPECT_EQ(part.value.tutorialCompleteType, TutorialCompleteType::DropItem);
    EXPECT_EQ(part.value.tutorialScene, LevelsController::LevelKeyData::BattleLevel);
    EXPECT_EQ(part.value.targetGetType, TargetGetType::GetCreateButton);
    EXPECT_FLOAT_EQ(part.value.timeout, 2.5f);
    EXPECT_FLOAT_EQ(part.value.targetObjectOffset.y, 1.0f);
    EXPECT_TRUE(part.value.isEnableInventoryDrop);
    EXPECT_FALSE(part.value.isEnableInventoryMove);  // absent members keep their defaults
}

}  // namespace
