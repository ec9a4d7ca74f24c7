#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <climits>

#include "engine/log/Log.h"

namespace engine {
namespace {

// One prepared statement; keys and values only ever travel as bound parameters.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    void BindText(int index, const std::string& text) {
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

SqliteStore::SqliteStore(const std::string& path) : path_(path) {
    const int opened = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string failure;
    if (opened != SQLITE_OK) {
        failure = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
    } else {
        sqlite3_busy_timeout(db_, 2000);
        if (!Execute(db_, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)")) {
            failure = sqlite3_errmsg(db_);
        }
    }
    if (failure.empty()) failure = ReadAll();
    if (!failure.empty()) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("Can't open the settings file " + path + ": " + failure);
    }
}

std::string SqliteStore::ReadAll() {
    Statement select(db_, "SELECT key, value FROM settings");
    if (!select.ok()) return select.Error();
    int step = SQLITE_DONE;
    while ((step = select.Step()) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (keyText == nullptr) continue;
        const std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                Load(key, static_cast<int>(number < INT_MIN ? INT_MIN : number > INT_MAX ? INT_MAX : number));
                break;
            }
            case SQLITE_FLOAT: Load(key, static_cast<float>(sqlite3_column_double(select.get(), 1))); break;
            case SQLITE_NULL: break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1));
                Load(key, std::string(text != nullptr ? text : "", size));
            }
        }
    }
    return step == SQLITE_DONE ? "" : select.Error();
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

void SqliteStore::Save() {
    if (!pendingDeleteAll_ && pendingKeys_.empty()) return;
    std::string failure;
    if (!Execute(db_, "BEGIN IMMEDIATE")) {
        failure = sqlite3_errmsg(db_);
    } else {
        failure = WritePending();
        if (failure.empty() && !Execute(db_, "COMMIT")) failure = sqlite3_errmsg(db_);
        if (!failure.empty()) Execute(db_, "ROLLBACK");
    }
    if (!failure.empty()) {
        Log::Error("Can't save settings to " + path_ + ": " + failure);
        return;
    }
    pendingKeys_.clear();
    pendingDeleteAll_ = false;
}

std::string SqliteStore::WritePending() {
    if (pendingDeleteAll_ && !Execute(db_, "DELETE FROM settings")) return sqlite3_errmsg(db_);
    Statement upsert(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
    Statement remove(db_, "DELETE FROM settings WHERE key = ?1");
    if (!upsert.ok() || !remove.ok()) return sqlite3_errmsg(db_);
    for (const std::string& key : pendingKeys_) {
        const StoredEntry* entry = Find(key);
        Statement& statement = entry != nullptr ? upsert : remove;
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
        statement.BindText(1, key);
        if (entry != nullptr) {
            if (const int* number = std::get_if<int>(entry)) {
                sqlite3_bind_int(statement.get(), 2, *number);
            } else if (const float* real = std::get_if<float>(entry)) {
                sqlite3_bind_double(statement.get(), 2, static_cast<double>(*real));
            } else {
                statement.BindText(2, std::get<std::string>(*entry));
            }
        }
        if (statement.Step() != SQLITE_DONE) return statement.Error();
    }
    return {};
}

}  // namespace engine
