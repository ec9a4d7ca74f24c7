/*
 * Runs shared expectations over the memory store and the SQLite store, then checks what concerns
 * the SQLite one: writes that wait for Save, column types, wide integers, a full disk and unusable
 * files. The disk is inspected by opening a second store or a plain sqlite3 connection on the same
 * path while the first store may still hold unsaved writes. The last test swaps the process-wide
 * store behind Prefs and has to put it back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/store/Store.h"

namespace {

namespace fs = std::filesystem;

// a fresh folder per test, removed afterwards
class TempDir {
public:
    // Needs a running test, since it asks for that test's name. The process id keeps test
    // processes running side by side apart. A parameterised name has a slash in it, as in
    // KeepsTypedValues/Sqlite, so the path may be two folders deep and create_directories has to
    // make both.
    TempDir() {
        path_ = fs::temp_directory_path() /
                ("bb_store_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// The name becomes the end of the test's name; make gets the test's folder, which the memory store
// has no use for.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<engine::Store>(const TempDir&)> make;
};

class EveryStore : public ::testing::TestWithParam<StoreKind> {
protected:
    // Declared before the store because make needs it, and so also destroyed after it: the folder
    // goes once the store has let go of its file.
    TempDir dir;
    std::unique_ptr<engine::Store> store = GetParam().make(dir);
};

TEST_P(EveryStore, KeepsTypedValues) {
    store->SetInt("Level", 7);
    store->SetString("GameData", R"({"Level":{"value":7}})");
    store->SetFloat("volume", 0.25f);
    store->SetString("name", "你");

    EXPECT_TRUE(store->HasKey("Level"));
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("Level"), 7);
    EXPECT_EQ(store->GetString("GameData"), R"({"Level":{"value":7}})");
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetString("name"), "你");
    EXPECT_EQ(store->KindOf("Level"), engine::Store::ValueKind::Integer);
    EXPECT_EQ(store->KindOf("volume"), engine::Store::ValueKind::Real);
    EXPECT_EQ(store->KindOf("name"), engine::Store::ValueKind::Text);
    EXPECT_EQ(store->KindOf("missing"), engine::Store::ValueKind::None);
    // absent keys and keys of another type read as the default
    EXPECT_EQ(store->GetInt("missing", 3), 3);
    EXPECT_EQ(store->GetString("missing", "x"), "x");
    EXPECT_EQ(store->GetInt("name", -1), -1);
    EXPECT_EQ(store->GetString("Level", "none"), "none");

    // A key holds one value of one kind, so the text replaces the integer and GetInt falls back to
    // its default.
    store->SetString("Level", "now text");
    EXPECT_EQ(store->GetString("Level"), "now text");
    EXPECT_EQ(store->GetInt("Level", 0), 0);
}

TEST_P(EveryStore, DeletesAndListsSortedKeys) {
    store->SetInt("b", 1);
    store->SetInt("a", 2);
    store->SetInt("c", 3);
    store->DeleteKey("b");
    // Deleting an absent key is allowed and leaves the others alone.
    store->DeleteKey("never there");
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c"}));
    store->DeleteAll();
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_FALSE(store->HasKey("a"));
}

TEST_P(EveryStore, DumpsEveryKeyAsOneJsonObject) {
    store->SetString("name", "你 \"quoted\"");
    store->SetInt("Level", 3);
    store->SetFloat("rate", 1.5f);
    // The SQLite store dumps what is on disk, so without this its dump would lack the values.
    store->Save();
    // Capitals sort before small letters, so Level comes first although it was written second.
    EXPECT_EQ(store->DumpJson(), R"({"Level":3,"name":"你 \"quoted\"","rate":1.5})");
}

INSTANTIATE_TEST_SUITE_P(Stores, EveryStore,
                         ::testing::Values(StoreKind{"Memory", [](const TempDir&) { return std::make_unique<engine::MemoryStore>(); }},
                                           StoreKind{"Sqlite",
                                                     [](const TempDir& dir) {
                                                         return std::make_unique<engine::SqliteStore>(dir.File("settings.db"));
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

class SqliteStoreTest : public ::testing::Test {
protected:
    // Must stay above path, which is built from it.
    TempDir dir;
    const std::string path = dir.File("settings.db");

    // what another run of the game would find on disk now
    std::vector<std::string> KeysOnDisk() const { return engine::SqliteStore(path).Keys(); }
    // writes to the file as another program would
    void RawSql(const char* sql) const {
        // Opening a store creates the settings table that the statements write to. A failed ASSERT
        // below leaves only this helper, and the calling test goes on.
        engine::SqliteStore create(path);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
};

TEST_F(SqliteStoreTest, WritesReachTheDiskOnlyAtSave) {
    engine::SqliteStore store(path);
    store.SetInt("Level", 2);
    store.SetString("GameData", "{}");
    EXPECT_EQ(store.GetInt("Level"), 2) << "reads see pending writes";
    EXPECT_TRUE(KeysOnDisk().empty());

    store.Save();
    EXPECT_EQ(KeysOnDisk(), (std::vector<std::string>{"GameData", "Level"}));

    store.SetInt("Level", 3);
    store.DeleteKey("GameData");
    // A second store sees the committed 2 while the first one already holds 3.
    EXPECT_EQ(engine::SqliteStore(path).GetInt("Level"), 2);
    store.Save();
    engine::SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("Level"), 3);
    EXPECT_FALSE(reopened.HasKey("GameData"));
}

TEST_F(SqliteStoreTest, UnsavedWritesAreLostWithTheStore) {
    {
        engine::SqliteStore store(path);
        store.SetInt("kept", 1);
        store.Save();
        // Nothing saves this one: the store is destroyed at the end of the block and drops it.
        store.SetInt("lost", 1);
    }
    EXPECT_EQ(KeysOnDisk(), (std::vector<std::string>{"kept"}));
}

TEST_F(SqliteStoreTest, DeleteAllThenWritesCommitTogether) {
    engine::SqliteStore store(path);
    store.SetInt("old1", 1);
    store.SetInt("old2", 2);
    store.Save();
    // The deletion waits for Save like any write, so the old keys stay on disk until the new one
    // replaces them in the same commit.
    store.DeleteAll();
    store.SetString("new", "n");
    EXPECT_EQ(KeysOnDisk(), (std::vector<std::string>{"old1", "old2"}));
    store.Save();
    EXPECT_EQ(KeysOnDisk(), (std::vector<std::string>{"new"}));
}

TEST_F(SqliteStoreTest, StoresIntegersTextsAndFloatsAsTheirSqliteTypes) {
    {
        engine::SqliteStore store(path);
        store.SetInt("count", 5);
        store.SetString("text", "5");
        store.SetFloat("real", 0.5f);
        // This key has a quote and a statement inside. It has to come back as an ordinary key and
        // leave the table standing.
        store.SetString("tricky'); DROP TABLE settings; --", "x");
        store.Save();
    }
    // Read with plain sqlite3, because the type SQLite gave each value is what counts here.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM settings ORDER BY key", -1, &query, nullptr), SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(query) == SQLITE_ROW) {
        // SQLite's text pointers last only until the next step, so both columns are copied into a
        // string right away.
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(query, 0))) + "=" +
                       reinterpret_cast<const char*>(sqlite3_column_text(query, 1)));
    }
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(query);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{"count=integer", "real=real", "text=text",
                                              "tricky'); DROP TABLE settings; --=text"}));

    engine::SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("count"), 5);
    EXPECT_EQ(reopened.GetString("text"), "5");
    EXPECT_EQ(reopened.GetFloat("real"), 0.5f);
}

// --dump-store shows what a next run would find, so a value that was never saved is not in it.
TEST_F(SqliteStoreTest, TheDumpShowsWhatIsOnDiskNotWhatWaits) {
    engine::SqliteStore store(path);
    store.SetInt("saved", 1);
    store.Save();
    store.SetInt("waiting", 2);
    EXPECT_EQ(store.DumpJson(), R"({"saved":1})");
}

// Integers of any width read back as stored: a counter never jumps, and GetInt gives the nearest int.
TEST_F(SqliteStoreTest, IntegersKeepTheirFullWidthAndCountersStopAtTheTop) {
    // wide is 2 to the 40th and low lies under INT_MIN (-2147483648), so neither fits an int; top
    // is exactly INT_MAX.
    RawSql("INSERT INTO settings(key, value) VALUES('wide', 1099511627776), ('top', 2147483647), ('low', -3000000000)");
    engine::SqliteStore store(path);
    EXPECT_EQ(store.GetInt("wide"), INT_MAX);
    EXPECT_EQ(store.GetInt("low"), INT_MIN);
    EXPECT_EQ(store.DumpJson(), R"({"low":-3000000000,"top":2147483647,"wide":1099511627776})");
    // 2147483647 + 1 stays at the top instead of wrapping to a negative number. A missing key
    // counts from zero, so adding -2 gives -2.
    EXPECT_EQ(store.AddToInt("top", 1), INT_MAX);
    EXPECT_EQ(store.AddToInt("wide", 5), INT_MAX);
    EXPECT_EQ(store.AddToInt("new", -2), -2);
    store.SetString("other", "x");
    store.Save();
    EXPECT_EQ(engine::SqliteStore(path).GetInt("top"), INT_MAX);
}

// A real no float can hold reads as the default instead of becoming infinity.
TEST_F(SqliteStoreTest, ARealBeyondAFloatReadsAsTheDefault) {
    // A float ends near 3.4e38, far below 1e300, while 0.5 is exact in both widths and can be
    // compared with equality.
    RawSql("INSERT INTO settings(key, value) VALUES('huge', 1e300), ('fine', 0.5)");
    engine::SqliteStore store(path);
    EXPECT_EQ(store.GetFloat("huge", -1.0f), -1.0f);
    EXPECT_EQ(store.GetFloat("fine"), 0.5f);
    EXPECT_EQ(store.KindOf("huge"), engine::Store::ValueKind::Real);
}

// Fills the disk (a file-size limit at the file's size) while a commit runs, then makes room:
// 0 when the first commit failed keeping its writes and the next one held.
int CommitOnAFullDiskThenWithRoom(const std::string& path) {
    engine::SqliteStore store(path);
    store.SetInt("small", 1);
    store.Save();
    // By default this signal ends a process that writes past its file-size limit. Ignored, the
    // write fails with an error that SQLite can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // Only the soft limit is lowered. The hard one stays, because a process without privileges
    // could not raise it again to make room.
    const rlimit full{static_cast<rlim_t>(fs::file_size(path)), room.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // Long enough that the commit has to write past the limit.
    store.SetString("big", std::string(100000, 'x'));
    store.Save();
    // rfind with position 0 tests whether the message starts with this text. The failed write must
    // also still be pending, or the next Save would have nothing to commit.
    const bool failed = store.saveError().rfind("Can't save settings to " + path, 0) == 0 && store.HasUnsavedChanges();
    setrlimit(RLIMIT_FSIZE, &room);
    store.Save();
    // The text is read through a second store, so it is known to be in the file and not just in
    // memory.
    const bool held = store.saveError().empty() && !store.HasUnsavedChanges() &&
                      engine::SqliteStore(path).GetString("big").size() == 100000;
    return failed && held ? 0 : 1;
}

// A full disk: the commit fails and says why, the writes wait, and the next commit with room holds.
TEST_F(SqliteStoreTest, ACommitOnAFullDiskFailsAndTheNextOneWithRoomHolds) {
    // Runs in a child process, so the limit and the ignored signal never touch the other tests.
    // The last argument is matched against the child's error output, so the store must print the
    // failure as well as keep it in saveError.
    EXPECT_EXIT(std::_Exit(CommitOnAFullDiskThenWithRoom(path)), ::testing::ExitedWithCode(0), "Can't save settings to ");
}

TEST_F(SqliteStoreTest, UnusableFilesFailAtOpeningWithThePath) {
    {
        // The inner block closes the stream, so the junk is in the file before the store opens it.
        std::ofstream junk(path, std::ios::binary);
        junk << std::string(4096, 'x');
    }
    try {
        // SQLite looks at a file's content only when it first reads it, so the constructor has to
        // read something for the error to come here.
        engine::SqliteStore store(path);
        FAIL() << "a file that is no database opened";
    } catch (const engine::StoreError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find("not a database"), std::string::npos) << message;
        EXPECT_EQ(error.kind(), engine::StoreError::Kind::Unreadable);
    }
    try {
        // Here no file can even be created, which is reported as another kind than a file with the
        // wrong content.
        engine::SqliteStore store(dir.File("no/such/folder/settings.db"));
        FAIL() << "a file in a missing folder opened";
    } catch (const engine::StoreError& error) {
        EXPECT_EQ(error.kind(), engine::StoreError::Kind::Unusable);
    }
}

TEST(Prefs, FallsBackToAProcessWideMemoryStore) {
    engine::SetPrefs(nullptr);
    engine::Prefs().SetInt("probe", 4);
    EXPECT_EQ(engine::Prefs().GetInt("probe"), 4);

    engine::MemoryStore mine;
    engine::SetPrefs(&mine);
    // The store set by SetPrefs is used alone; keys of the fallback don't show through.
    EXPECT_FALSE(engine::Prefs().HasKey("probe"));
    engine::Prefs().SetInt("probe", 9);
    EXPECT_EQ(mine.GetInt("probe"), 9);

    // Done before mine is destroyed, since Prefs would otherwise go on using it. The fallback kept
    // its 4 all the while.
    engine::SetPrefs(nullptr);
    EXPECT_EQ(engine::Prefs().GetInt("probe"), 4);
    // The fallback lives as long as the process, so the key is removed to keep it from later
    // tests.
    engine::Prefs().DeleteKey("probe");
}

}  // namespace
