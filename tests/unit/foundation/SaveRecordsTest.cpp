/*
 * Tests the saved records through their stored text: a case fills an in-memory store, starts the
 * save system with Boot, then compares cell values or the text written back. Text meant to be
 * loaded has to be in the store before Boot, because the records take their values at that moment.
 * Each record is one JSON text under its own key, and a cell that changes writes its whole record
 * at once. Text that cannot be read is moved to a key ending in .corrupt while the record falls
 * back to its first-run values.
 */
#include <functional>
#include <string>

#include "foundation/SaveLoadSystem.h"
#include "support/EngineFixture.h"
#include "support/MemoryPrefs.h"

namespace {

class SaveRecords : public testsupport::EngineTest {
protected:
    // Nothing hands this store to the save system, yet the records read and write here. As a
    // fixture member it exists before Boot runs.
    testsupport::MemoryPrefs store;

    // The data is read straight after the component is added, with no frame in between, so loading
    // has to be complete by then.
    SaveLoadData& Boot() {
        engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
        return SLS::Data();
    }
};

TEST_F(SaveRecords, LoadingAFreshInstallWritesNothing) {
    Boot();
    // No keys at all also means no .corrupt copy: an absent record counts as a first run, not as
    // unreadable text.
    EXPECT_TRUE(store.Keys().empty());
}

// Each record, once saved from its first-run values, writes exactly the shipped text.
TEST_F(SaveRecords, FirstRunTexts) {
    SaveLoadData& data = Boot();
    struct Case {
        BaseSaveLoadData* record;
        const char* text;
    };
    // The text is compared character by character, so cell order matters, and so does the form of
    // numbers: floats keep their point (-1.0, 0.0), integers have none. rerollArenaTime is a plain
    // field and therefore a bare number without a value object.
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
    // Changing a settings cell writes that one record; ValuesData was not stored before and stays
    // absent.
    EXPECT_FALSE(store.HasKey("ValuesData"));
}

TEST_F(SaveRecords, WritingTheCurrentValueNeitherSavesNorNotifies) {
    SaveLoadData& data = Boot();
    int notified = 0;
    data.GameData.Coins.OnValueChanged.Add([&](int) { ++notified; });
    // Coins already holds 0 on a first run, so this call changes nothing. The 5 below is a real
    // change and must give one write and one notification.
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
    // The absent Level becomes 1, its first-run value, not the integer default 0. A missing cell
    // does not make the text unreadable, so Coins keeps its 9.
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

// Each corruption is kept, the last three of them, newest first; the same text again is kept once.
TEST_F(SaveRecords, TheLastFewUnreadableTextsAreAllKept) {
    // The kept copies after each start: one; two, one; unchanged for the repeated two; three, two,
    // one; and finally four, three, two, where the oldest drops out.
    for (const char* broken : {"{one", "{two", "{two", "{three", "{four"}) {
        store.SetString("GameData", broken);
        Boot();
        engine::Destroy(SaveLoadSystem::Instance()->gameObject());
        Frames(1);
    }
    EXPECT_EQ(store.GetString("GameData.corrupt"), "{four");
    EXPECT_EQ(store.GetString("GameData.corrupt.2"), "{three");
    EXPECT_EQ(store.GetString("GameData.corrupt.3"), "{two");
    EXPECT_FALSE(store.HasKey("GameData.corrupt.4"));
}

struct UnreadableCase {
    const char* name;
    std::function<void(engine::Store&)> store;
    const char* kept;
};

class AnUnreadableRecord : public SaveRecords, public ::testing::WithParamInterface<UnreadableCase> {};

// A record the game cannot read starts afresh, and what was stored is kept aside.
TEST_P(AnUnreadableRecord, StartsFromFirstRunValuesAndIsKeptAside) {
    // Two things are called store here: the case's function and the fixture's memory store that it
    // fills.
    GetParam().store(store);
    SaveLoadData& data = Boot();
    EXPECT_EQ(data.ValuesData.playerStartPowerFromArena.Value(), -1.0f);
    EXPECT_EQ(store.GetString("ValuesData.corrupt"), GetParam().kept);
}

// 2147483648 is one more than a 32-bit int can hold, so the record is refused rather than wrapped
// to a negative count. The two numeric entries are not text at all and are kept in their text
// form.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnUnreadableRecord,
    ::testing::Values(
        // null is no number: read as NaN it would spread through every sum
        UnreadableCase{"null", [](engine::Store& s) { s.SetString("ValuesData", R"({"playerStartPowerFromArena":{"value":null}})"); },
                       R"({"playerStartPowerFromArena":{"value":null}})"},
        UnreadableCase{"number", [](engine::Store& s) { s.SetInt("ValuesData", 12); }, "12"},
        UnreadableCase{"real", [](engine::Store& s) { s.SetFloat("ValuesData", 1.5f); }, "1.5"},
        UnreadableCase{"huge", [](engine::Store& s) { s.SetString("ValuesData", R"({"battleWinCount":{"value":2147483648}})"); },
                       R"({"battleWinCount":{"value":2147483648}})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
