#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameSession.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SqliteStore.h"
#include "foundation/SaveLoadSystem.h"

namespace {

std::filesystem::path FreshSaveDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("bb-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// The program's own run: a save folder on disk, 600 headless frames (the boot takes about 1.5 s).
GameOptions HeadlessRun(const std::filesystem::path& saveDir) {
    GameOptions options;
    options.headless = true;
    options.frames = 600;
    options.saveDir = saveDir.string();
    return options;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loading the save records writes none of them; only the statistics marks of the start are kept,
// and the passive track, which is copied from its template and saved on the first run.
TEST(ProgramRun, FirstRunReachesTheMergeLevelAndWritesOnlyTheLeaguePassiveAndRerollRecords) {
    const auto dir = FreshSaveDir("first-run");
    {
        GameSession session(HeadlessRun(dir));
        ASSERT_EQ(session.Start(), "");
        EXPECT_EQ(session.Run(), 0);
        EXPECT_EQ(session.engine().scenes().GetActiveScene()->name(), "Merge");
    }
    EXPECT_NE(ReadFile(dir / "barrel-brawl.log").find("Level scene loaded: Merge"), std::string::npos);
    engine::SqliteStore reopened((dir / "settings.db").string());
    for (const char* record : {"GameData", "SettingsData", "CharactersData", "InventoryData", "FTUEData", "ValuesData"})
        EXPECT_FALSE(reopened.HasKey(record)) << record;
    // the league controller stores the points it starts from, the passive controller its new track,
    // the arena panel its reroll cooldown as it counts down in the merge level
    EXPECT_EQ(reopened.GetString("LeagueData", ""), R"({"leagueValue":{"value":25},"isEndLeagueTutorial":{"value":false}})");
    EXPECT_EQ(reopened.GetString("PassiveBufsData", "").rfind(R"({"IsPassiveGenerated":{"value":true},)", 0), 0u);
    EXPECT_EQ(reopened.GetString("TimeData", "").rfind(R"({"rerollArenaTime":-)", 0), 0u);
    std::filesystem::remove_all(dir);
}

TEST(ProgramRun, QuittingFlushesWhatTheGameWrote) {
    const auto dir = FreshSaveDir("flush");
    {
        GameSession session(HeadlessRun(dir));
        ASSERT_EQ(session.Start(), "");
        session.Run();
        SLS::Data().GameData.Coins.SetValue(25);  // saved to the store, not yet on disk
    }
    engine::SqliteStore reopened((dir / "settings.db").string());
    EXPECT_EQ(reopened.GetString("GameData"), R"({"Level":{"value":1},"Coins":{"value":25},"isFirstBattleEnd":{"value":false}})");
    std::filesystem::remove_all(dir);
}

}  // namespace
