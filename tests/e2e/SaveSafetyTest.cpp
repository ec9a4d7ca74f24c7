#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "app/GameSession.h"
#include "arena/PassiveController.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/Text.h"
#include "foundation/SaveLoadSystem.h"
#include "platform/Platform.h"
#include "support/FlakyStore.h"
#include "support/GameProgram.h"
#include "support/GameSessionFixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameProgram;

fs::path FreshDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("bb-safety-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class SaveSafety : public testsupport::GameSessionTest {
protected:
    // the game on a store of the test's making
    void StartWith(std::unique_ptr<engine::Store> store) {
        GameOptions options;
        options.headless = true;
        options.saveDir = ::testing::TempDir() + "bb-session";
        session = std::make_unique<GameSession>(options, std::move(store));
        ASSERT_EQ(session->Start(), "");
    }
    // the game on its own save folder, as the program runs it
    static GameOptions OnDisk(const fs::path& dir) {
        GameOptions options;
        options.headless = true;
        options.saveDir = dir.string();
        return options;
    }
    bool ReachMergeLevel() {
        return RunUntil([this] { return ActiveSceneName() == "Merge" && SLS::Ready(); });
    }
    static bool ToastShows(const std::string& text) {
        for (const engine::ui::Text* label : engine::FindObjectsOfType<engine::ui::Text>())
            if (label->text == text) return true;
        return false;
    }
};

// A full disk in the middle of a run: the player sees a toast, the game goes on, and the
// changes are saved once there is room again.
TEST_F(SaveSafety, AFailingCommitIsToldInTheGameAndTheChangesWaitForTheNext) {
    auto owned = std::make_unique<testsupport::FlakyStore>();
    testsupport::FlakyStore& store = *owned;
    StartWith(std::move(owned));
    ASSERT_TRUE(ReachMergeLevel());
    RunSeconds(4);  // what the boot wrote is committed

    store.failing = true;
    SLS::Data().GameData.Coins.SetValue(25);
    EXPECT_TRUE(RunUntil([] { return ToastShows(SaveLoadSystem::kSaveFailedTip); }, 5));
    EXPECT_TRUE(store.HasUnsavedChanges());

    store.failing = false;
    EXPECT_TRUE(RunUntil([&] { return !store.HasUnsavedChanges(); }, 5));
    EXPECT_EQ(store.saveError(), "");
    EXPECT_EQ(store.GetString("GameData"), R"({"Level":{"value":1},"Coins":{"value":25},"isFirstBattleEnd":{"value":false}})");
}

// A kill loses at most the last few seconds: changes reach the disk while the game runs.
TEST_F(SaveSafety, ChangesReachTheDiskWithinAFewSecondsWithoutAQuit) {
    const fs::path dir = FreshDir("periodic");
    session = std::make_unique<GameSession>(OnDisk(dir));
    ASSERT_EQ(session->Start(), "");
    ASSERT_TRUE(ReachMergeLevel());
    // the first run's passive track was committed with the level change at the latest
    EXPECT_TRUE(engine::SqliteStore((dir / "settings.db").string()).HasKey("PassiveBufsData"));

    SLS::Data().GameData.Coins.SetValue(25);
    RunSeconds(SaveLoadSystem::Instance()->commitInterval + 0.5);
    EXPECT_EQ(engine::SqliteStore((dir / "settings.db").string()).GetString("GameData"),
              R"({"Level":{"value":1},"Coins":{"value":25},"isFirstBattleEnd":{"value":false}})");
    session.reset();
    fs::remove_all(dir);
}

TEST_F(SaveSafety, ASecondGameOnTheSameSaveFolderIsRefused) {
    const fs::path dir = FreshDir("two");
    session = std::make_unique<GameSession>(OnDisk(dir));
    ASSERT_EQ(session->Start(), "");
    GameSession second(OnDisk(dir));
    EXPECT_EQ(second.Start(), "another running game uses the save folder '" + dir.string() + "'; close it first");
    session.reset();
    GameSession afterwards(OnDisk(dir));
    EXPECT_EQ(afterwards.Start(), "");
}

// A settings file that is no database never stops the game for good: it is kept and the game
// starts afresh, saying so.
TEST_F(SaveSafety, ASettingsFileThatIsNoDatabaseIsKeptAsideAndTheGameStartsAfresh) {
    const fs::path dir = FreshDir("notadb");
    fs::create_directories(dir);
    const std::string junk(5000, 'x');
    std::ofstream(dir / "settings.db", std::ios::binary) << junk;
    engine::Log::ClearCaptured();
    session = std::make_unique<GameSession>(OnDisk(dir));
    ASSERT_EQ(session->Start(), "");

    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("settings.db.broken-", 0) == 0) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), junk);
    const auto lines = engine::Log::Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "[Error] the settings file " + (dir / "settings.db").string() + " held no readable settings; it is kept as " +
                            kept[0].string() + " and the game starts from first-run values"),
              lines.end());
    ASSERT_TRUE(ReachMergeLevel());
    EXPECT_TRUE(session->Flush());
    EXPECT_TRUE(engine::SqliteStore((dir / "settings.db").string()).HasKey("PassiveBufsData"));
    session.reset();
    fs::remove_all(dir);
}

// A track stored without couples (from a broken template once) is built again from the template.
TEST_F(SaveSafety, AStoredPassiveTrackThatIsEmptyIsRebuilt) {
    auto store = std::make_unique<engine::MemoryStore>();
    store->SetString("PassiveBufsData", R"({"IsPassiveGenerated":{"value":true},"selectedPassiveData":"{}"})");
    StartWith(std::move(store));
    ASSERT_TRUE(ReachMergeLevel());
    ASSERT_NE(Passive::PassiveController::Instance(), nullptr);
    EXPECT_FALSE(Passive::PassiveController::Instance()->currentData.PassiveUnitCouple.empty());
    EXPECT_GT(session->store().GetString("PassiveBufsData").size(), 1000u);
}

// The counter at its top stays there; it used to wrap (undefined in C++) on the next home screen.
TEST_F(SaveSafety, ACounterAtTheTopOfItsRangeStaysThere) {
    auto store = std::make_unique<engine::MemoryStore>();
    store->SetInt("ShowgameMenu", INT_MAX);
    StartWith(std::move(store));
    ASSERT_TRUE(ReachMergeLevel());
    EXPECT_EQ(session->store().GetInt("ShowgameMenu"), INT_MAX);
}

// ---- the program itself

// A copy of the data folder with one file changed, for the program to start on.
class DataCopy {
public:
    DataCopy() : dir_(FreshDir("data")) { fs::copy(platform::DefaultDataDir(), dir_, fs::copy_options::recursive); }
    ~DataCopy() { fs::remove_all(dir_); }
    fs::path path(const std::string& file) const { return dir_ / file; }
    std::string dir() const { return dir_.string(); }

private:
    fs::path dir_;
};

struct BrokenData {
    const char* file;
    const char* change;  // "missing", "folder", or the text written there
    const char* error;   // the part of the one-line error after the file's path
};

class ABrokenDataFile : public ::testing::TestWithParam<BrokenData> {};

TEST_P(ABrokenDataFile, StopsTheStartWithExitCode2NamingIt) {
    const BrokenData& c = GetParam();
    DataCopy data;
    const fs::path file = data.path(c.file);
    fs::remove_all(file);
    if (std::string(c.change) == "folder")
        fs::create_directory(file);
    else if (std::string(c.change) != "missing")
        std::ofstream(file) << c.change;
    const fs::path save = FreshDir("broken-data");
    testsupport::ProgramSetting onTheCopy;
    onTheCopy.environment = {{"BB_DATA_DIR", data.dir()}};
    const auto run = GameProgram::Run({"--headless", "--frames", "5", "--save-dir", save.string()}, onTheCopy);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    // one line of the program's own
    EXPECT_EQ(CountOf(run.err, "barrel-brawl: "), 1) << run.err;
    fs::remove_all(save);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ABrokenDataFile,
    ::testing::Values(BrokenData{"passive_track.json", "missing", "No such file or directory"},
                      BrokenData{"passive_track.json", R"({"PassiveDataUnitCouple": [], "RewardDataUnitCouple": []})",
                                 "need at least one couple each"},
                      BrokenData{"models/kinds.json", "{\"kinds\": [{\"kind\": 1}]}", "kinds[0]"},
                      BrokenData{"models/kinds.json", "missing", "No such file or directory"},
                      BrokenData{"items.json", "folder", "is a folder, not a file"},
                      BrokenData{"arena_values.json", "folder", "is a folder, not a file"},
                      // the states name clips: a missing clips file used to be blamed on the states
                      BrokenData{"animation/clips.json", "missing", "No such file or directory"},
                      // these used to be logged only, and the game played without sounds, texts or settings
                      BrokenData{"sounds/sounds.json", "missing", "No such file or directory"},
                      BrokenData{"localization/zh.json", "folder", "is a folder, not a file"},
                      BrokenData{"game_config.json", "missing", "No such file or directory"},
                      BrokenData{"CustomConfig.xml", "<root><QQ>1</root>", "not well-formed XML"}));

// SIGHUP (a closed terminal) ends the run like a quit, with the store flushed.
TEST(SaveSafetyProgram, AHangUpEndsTheRunLikeAQuit) {
    const fs::path save = FreshDir("hangup");
    GameProgram program({"--headless", "--save-dir", save.string()});
    const fs::path log = save / "barrel-brawl.log";
    for (int i = 0; i < 6000 && ReadFile(log).find("Level scene loaded: Merge") == std::string::npos; ++i) usleep(10000);
    program.Signal(SIGHUP);
    const auto run = program.Wait();
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(engine::SqliteStore((save / "settings.db").string()).HasKey("PassiveBufsData"));
    fs::remove_all(save);
}

// Whether a user of no group of its own may reach the path: every folder on the way lets others through.
bool ReachableByOthers(const fs::path& path) {
    for (fs::path at = fs::absolute(path); ; at = at.parent_path()) {
        std::error_code error;
        const fs::perms perms = fs::status(at, error).permissions();
        if (error || (perms & fs::perms::others_exec) == fs::perms::none) return false;
        if (at == at.parent_path()) return true;
    }
}

// A settings file the game may only read: it refuses to start, as nothing would be saved.
TEST(SaveSafetyProgram, ASettingsFileThatCannotBeWrittenStopsTheStart) {
    const fs::path save = FreshDir("readonly");
    fs::create_directories(save);
    engine::SqliteStore((save / "settings.db").string()).SetInt("kept", 1);
    if (geteuid() == 0) {
        if (!ReachableByOthers(BB_GAME_PROGRAM) || !ReachableByOthers(std::getenv("BB_DATA_DIR") ? std::getenv("BB_DATA_DIR") : "/"))
            GTEST_SKIP() << "the checkout lies in a folder only its owner may enter, so nobody cannot start the game";
        // the game runs as nobody, for whom the permissions hold
        ASSERT_EQ(chown(save.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown((save / "settings.db").c_str(), 65534, 65534), 0);
    }
    fs::permissions(save / "settings.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    testsupport::ProgramSetting asNobody;
    asNobody.unprivileged = true;
    const auto run = GameProgram::Run({"--headless", "--frames", "5", "--save-dir", save.string()}, asNobody);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "barrel-brawl: Can't open the settings file " + (save / "settings.db").string() +
                           ": it can only be read (check its permissions)\n");
    fs::remove_all(save);
}

// A disk that fills up: the last commit fails, and the program says so and exits non-zero.
TEST(SaveSafetyProgram, ALastCommitThatFailsIsReportedWithANonZeroExit) {
    const fs::path save = FreshDir("full");
    testsupport::ProgramSetting smallDisk;
    smallDisk.maxFileBytes = 16 * 1024;
    const auto run = GameProgram::Run({"--headless", "--frames", "600", "--save-dir", save.string()}, smallDisk);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("barrel-brawl: the last changes were not saved: Can't save settings to " + (save / "settings.db").string()),
              std::string::npos)
        << run.err;
    fs::remove_all(save);
}

// Waits (at most a minute) until the condition holds.
bool WaitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 6000; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(10)))
        if (condition()) return true;
    return false;
}

// The game killed at random moments while the player switches sound on and off, restarted on the
// same folder each time: the store always opens, and what had been committed is never lost.
TEST(SaveSafetyProgram, AGameKilledAtRandomLosesNothingItHadCommitted) {
    const fs::path save = FreshDir("kill");
    const fs::path script = save.string() + ".script";
    {
        std::ofstream out(script);
        out << "1 await OnClickOnSettings 1200\n+0 tap OnClickOnSettings\n+1 await soundButton\n";
        for (int i = 0; i < 1000; ++i) out << "+9 tap soundButton\n";
    }
    const std::string settings = (save / "settings.db").string();
    const fs::path log = save / "barrel-brawl.log";
    const auto newLog = [&](std::size_t from) { const std::string text = ReadFile(log); return text.size() > from ? text.substr(from) : ""; };
    std::mt19937 random(20240611);
    int shownMenus = 0;
    for (int round = 0; round < 9; ++round) {
        const std::size_t logBefore = ReadFile(log).size();
        GameProgram program({"--headless", "--seed", std::to_string(round), "--save-dir", save.string(), "--script", script.string()});
        // a kill anywhere, the boot included; or once the player is at it; or once a switch was committed
        if (round % 3 == 1) {
            ASSERT_TRUE(WaitFor([&] { return newLog(logBefore).find("Level scene loaded: Merge") != std::string::npos; }));
        }
        if (round == 8) {
            ASSERT_TRUE(WaitFor([&] { return fs::exists(settings) && engine::SqliteStore(settings).HasKey("SettingsData"); }));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
        // what another run would find now, taken while the game still runs
        std::string committed;
        int menus = 0;
        if (fs::exists(settings)) {
            engine::SqliteStore before(settings);
            committed = before.DumpJson();
            menus = before.GetInt("ShowgameMenu");
        }
        program.Signal(SIGKILL);
        EXPECT_EQ(program.Wait().signal, SIGKILL);

        engine::SqliteStore after(settings);  // throws if the file were damaged
        EXPECT_GE(after.GetInt("ShowgameMenu"), menus) << "round " << round;
        EXPECT_GE(after.GetInt("ShowgameMenu"), shownMenus) << "round " << round;
        shownMenus = after.GetInt("ShowgameMenu");
        for (const char* record : {"PassiveBufsData", "SettingsData"}) {
            const bool wasCommitted = committed.find(std::string("\"") + record + "\"") != std::string::npos;
            EXPECT_TRUE(!wasCommitted || after.HasKey(record)) << record << " lost in round " << round;
        }
        for (const std::string& key : after.Keys()) EXPECT_EQ(key.find(".corrupt"), std::string::npos) << key;
    }
    EXPECT_GT(shownMenus, 0);
    const auto last = GameProgram::Run({"--headless", "--frames", "200", "--save-dir", save.string()});
    EXPECT_EQ(last.exitCode, 0) << last.err;
    fs::remove_all(save);
    fs::remove(script);
}

}  // namespace
