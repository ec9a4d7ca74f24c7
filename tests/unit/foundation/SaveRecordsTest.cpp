#include <string>

#include "foundation/SaveLoadSystem.h"
#include "support/EngineFixture.h"
#include "support/MemoryPrefs.h"

namespace {

class SaveRecords : public testsupport::EngineTest {
protected:
    testsupport::MemoryPrefs store;

    SaveLoadData& Boot() {
        engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
        return SLS::Data();
    }
};

TEST_F(SaveRecords, LoadingAFreshInstallWritesNothing) {
    Boot();
    EXPECT_TRUE(store.Keys().empty());
}

// Each record, once saved from its first-run values, writes exactly the shipped text.
TEST_F(SaveRecords, FirstRunTexts) {
    SaveLoadData& data = Boot();
    struct Case {
        BaseSaveLoadData* record;
        const char* text;
    };
    const Case cases[] = {
        {&data.GameData, R"({"Level":{"value":1},"Coins":{"value":0},"isFirstBattleEnd":{"value":false}})"},
        {&data.SettingsData, R"({"SoundEnabled":{"value":true},"VibrationEnabled":{"value":false}})"},
        {&data.ValuesData,
         R"({"playerNickName":{"value":"你"},"battleWinCount":{"value":0},"arenaBattleWinCount":{"value":0},"allBattleCount":{"value":0},"charactersCreateCount":{"value":0},"isShowRateUs":{"value":false},"playerStartPowerFromArena":{"value":-1.0}})"},
        {&data.TimeData, R"({"rerollArenaTime":0.0})"},
    };
    for (const Case& c : cases) {
        c.record->Save();
        EXPECT_EQ(store.GetString(c.record->DataKey()), c.text) << c.record->DataKey();
    }
}

TEST_F(SaveRecords, StoredTextLoadsAndCellsStayBoundToTheirRecord) {
    store.SetString("GameData", R"({"Level":{"value":7},"Coins":{"value":3},"isFirstBattleEnd":{"value":true}})");
    store.SetString("SettingsData", R"({"SoundEnabled":{"value":true},"VibrationEnabled":{"value":false}})");
    SaveLoadData& data = Boot();
    EXPECT_EQ(data.GameData.Level.Value(), 7);
    EXPECT_EQ(data.GameData.Coins.Value(), 3);
    EXPECT_TRUE(data.GameData.isFirstBattleEnd.Value());

    data.SettingsData.SoundEnabled.SetValue(false);
    EXPECT_EQ(store.GetString("SettingsData"), R"({"SoundEnabled":{"value":false},"VibrationEnabled":{"value":false}})");
    EXPECT_FALSE(store.HasKey("ValuesData"));
}

TEST_F(SaveRecords, WritingTheCurrentValueNeitherSavesNorNotifies) {
    SaveLoadData& data = Boot();
    int notified = 0;
    data.GameData.Coins.OnValueChanged.Add([&](int) { ++notified; });
    data.GameData.Coins.SetValue(0);
    EXPECT_FALSE(store.HasKey("GameData"));
    EXPECT_EQ(notified, 0);
    data.GameData.Coins.SetValue(5);
    EXPECT_TRUE(store.HasKey("GameData"));
    EXPECT_EQ(notified, 1);
}

TEST_F(SaveRecords, PlainFieldIsSavedOnlyByAnExplicitSave) {
    SaveLoadData& data = Boot();
    data.TimeData.rerollArenaTime = 42.0f;
    EXPECT_FALSE(store.HasKey("TimeData"));
    data.TimeData.Save();
    EXPECT_EQ(store.GetString("TimeData"), R"({"rerollArenaTime":42.0})");
}

TEST_F(SaveRecords, MissingCellTakesItsFirstRunValue) {
    store.SetString("GameData", R"({"Coins":{"value":9}})");
    SaveLoadData& data = Boot();
    EXPECT_EQ(data.GameData.Level.Value(), 1);
    EXPECT_EQ(data.GameData.Coins.Value(), 9);
    EXPECT_FALSE(store.HasKey("GameData.corrupt"));
}

TEST_F(SaveRecords, UnreadableTextIsKeptAsideAndTheGameGoesOn) {
    const std::string broken = R"({"Level":{"value":"seven"}, oops)";
    store.SetString("GameData", broken);
    SaveLoadData& data = Boot();
    EXPECT_EQ(data.GameData.Level.Value(), 1);
    EXPECT_EQ(store.GetString("GameData.corrupt"), broken);
    data.GameData.Level.SetValue(2);  // still bound after the fallback
    EXPECT_EQ(store.GetString("GameData"), R"({"Level":{"value":2},"Coins":{"value":0},"isFirstBattleEnd":{"value":false}})");
}

}  // namespace
