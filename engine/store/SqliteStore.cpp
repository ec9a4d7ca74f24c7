/*
 * Keeps settings in an SQLite table behind a copy in memory. The constructor opens the file,
 * creates the table if needed, reads its rows into a map and hands that to Load. Later changes
 * leave marks in pendingKeys_ and pendingDeleteAll_, which Save() turns into SQL through
 * WritePending() inside one transaction and drops after the commit. Failures travel as message
 * strings, where an empty one means success.
 */
#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// One prepared statement; keys and values only ever travel as bound parameters.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
    }
    // Finalizing a null statement does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    void BindText(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so text need not outlive
        // it.
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // SQLITE_ROW, SQLITE_DONE or an error code
    int Step() { return sqlite3_step(statement_); }
    bool Run() { return ok() && Step() == SQLITE_DONE; }
    std::string Error() const { return sqlite3_errmsg(db_); }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

bool Execute(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    return statement.Run();
}

}  // namespace

namespace {

// The rows of the table; "" or the failure. Reals beyond a float are kept but reported, since
// they read as their default.
std::string ReadTable(sqlite3* db, MemoryStore::Entries& entries, const std::string& path) {
    Statement select(db, "SELECT key, value FROM settings");
    if (!select.ok()) return select.Error();
    int step = SQLITE_DONE;
    while ((step = select.Step()) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        // SQLite lets a TEXT PRIMARY KEY hold NULL; such a row has no name to file it under.
        if (keyText == nullptr) continue;
        const std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        // The value column is declared without a type, so SQLite converts nothing on writing and
        // the type read here is the type that was bound.
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: entries[key] = std::int64_t{sqlite3_column_int64(select.get(), 1)}; break;
            case SQLITE_FLOAT: {
                const double real = sqlite3_column_double(select.get(), 1);
                if (!(std::fabs(real) <= std::numeric_limits<float>::max()))
                    Log::Error("The setting " + PrintableExcerpt(key) + " in " + path + " holds " + std::to_string(real) +
                               ", out of a float's range; it reads as its default");
                entries[key] = real;
                break;
            }
            case SQLITE_NULL: break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1));
                entries[key] = std::string(text != nullptr ? text : "", size);
            }
        }
    }
    // The loop also ends on an error; entries then holds the rows read so far, which the
    // constructor drops and DumpJson still prints.
    return step == SQLITE_DONE ? "" : select.Error();
}

StoreError::Kind KindOfFailure(sqlite3* db) {
    // The low byte is the primary code: the extended code 267 is 256 + 11 and counts as
    // SQLITE_CORRUPT (11). Another call on db could replace the code, so ask right after the
    // failure.
    const int code = db ? sqlite3_errcode(db) & 0xFF : SQLITE_CANTOPEN;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? StoreError::Kind::Unreadable : StoreError::Kind::Unusable;
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path) : path_(path) {
    const int opened = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string failure;
    StoreError::Kind kind = StoreError::Kind::Unusable;
    Entries entries;
    if (opened != SQLITE_OK) {
        failure = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
    } else {
        sqlite3_busy_timeout(db_, 2000);
        // Tested before the CREATE, which changes nothing on a file that already has the table and
        // could succeed there without write access.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            // SQLite falls back to reading a file it may not write; nothing would ever be saved
            failure = "it can only be read (check its permissions)";
            kind = StoreError::Kind::ReadOnly;
        } else if (!Execute(db_, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)")) {
            failure = sqlite3_errmsg(db_);
            kind = KindOfFailure(db_);
        } else if (failure = ReadTable(db_, entries, path); !failure.empty()) {
            kind = KindOfFailure(db_);
        }
    }
    if (!failure.empty()) {
        // The destructor doesn't run when a constructor throws, so the handle is closed here. A
        // failed open can leave one too.
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError(kind, "Can't open the settings file " + path + ": " + failure);
    }
    Load(std::move(entries));
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

void SqliteStore::Save() {
    // Nothing pending also means saveError_ is empty, as a failed save keeps its marks along with
    // its message.
    if (!HasUnsavedChanges()) return;
    std::string failure;
    // IMMEDIATE takes the write lock now, so a competing writer is met here, after the busy
    // timeout, and not halfway through the changes.
    if (!Execute(db_, "BEGIN IMMEDIATE")) {
        failure = sqlite3_errmsg(db_);
    } else {
        failure = WritePending();
        if (failure.empty() && !Execute(db_, "COMMIT")) failure = sqlite3_errmsg(db_);
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. The
        // result is ignored because SQLite may already have rolled back by itself.
        if (!failure.empty()) Execute(db_, "ROLLBACK");
    }
    if (!failure.empty()) {
        saveError_ = "Can't save settings to " + path_ + ": " + failure;
        Log::Error(saveError_);
        return;
    }
    saveError_.clear();
    pendingKeys_.clear();
    pendingDeleteAll_ = false;
}

std::string SqliteStore::DumpJson() const {
    Entries onDisk;
    if (const std::string failure = ReadTable(db_, onDisk, path_); !failure.empty())
        Log::Error("Can't read the settings file " + path_ + ": " + failure);
    return MemoryStore::DumpJson(onDisk);
}

std::string SqliteStore::WritePending() {
    // This goes first: OnAllDeleted() empties pendingKeys_, so the keys in it now were changed
    // later and must survive the delete.
    if (pendingDeleteAll_ && !Execute(db_, "DELETE FROM settings")) return sqlite3_errmsg(db_);
    Statement upsert(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
    Statement remove(db_, "DELETE FROM settings WHERE key = ?1");
    if (!upsert.ok() || !remove.ok()) return sqlite3_errmsg(db_);
    for (const std::string& key : pendingKeys_) {
        // The marks are names without values, so the present entry decides: a key set to 1 and
        // then to 2 is written once, as 2, and a key without an entry is deleted.
        const StoredEntry* entry = Find(key);
        Statement& statement = entry != nullptr ? upsert : remove;
        // A statement that has been stepped can't be bound again before a reset, and a reset alone
        // keeps the old bindings.
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
        statement.BindText(1, key);
        if (entry != nullptr) {
            if (const std::int64_t* number = std::get_if<std::int64_t>(entry)) {
                sqlite3_bind_int64(statement.get(), 2, *number);
            } else if (const double* real = std::get_if<double>(entry)) {
                sqlite3_bind_double(statement.get(), 2, *real);
            } else {
                statement.BindText(2, std::get<std::string>(*entry));
            }
        }
        if (statement.Step() != SQLITE_DONE) return statement.Error();
    }
    return {};
}

}  // namespace engine
