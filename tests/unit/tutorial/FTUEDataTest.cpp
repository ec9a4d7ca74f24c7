#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "tutorial/FTUEData.h"
#include "tutorial/FTUETypes.h"

namespace {

class FTUEDataRecord : public ::testing::Test {
protected:
    engine::MemoryStore store;
    void SetUp() override { engine::SetPrefs(&store); }
    void TearDown() override { engine::SetPrefs(nullptr); }
};

constexpr const char* firstRunText =
    R"({"curPassetTutorialPart":{"value":0},"isMainTutorialEnd":{"value":false},"isCharacterMergeTutorialEnd":{"value":false},"isMythicUpgradeTutorialComplete":{"value":false},"isMythicUpgradeTutorialEnd":{"value":false},"passiveUITutorialEndCount":{"value":0}})";

TEST_F(FTUEDataRecord, FirstRunIsWrittenOnlyWhenACellFirstChanges) {
    FTUEData data;
    data.Load();
    EXPECT_FALSE(store.HasKey("FTUEData"));
    data.isMainTutorialEnd.SetValue(false);  // the same value: nothing
    EXPECT_FALSE(store.HasKey("FTUEData"));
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
    FTUEData loaded;
    loaded.Load();
    EXPECT_TRUE(loaded.isMainTutorialEnd.Value());
    // cells read from stored text are bound to their record as well
    loaded.passiveUITutorialEndCount.SetValue(4);
    FTUEData again;
    again.Load();
    EXPECT_EQ(again.passiveUITutorialEndCount.Value(), 4);
    EXPECT_TRUE(again.isMainTutorialEnd.Value());
}

TEST(TutorialPartSettings, EnumerationValuesAndEditorProperties) {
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

}  // namespace
