#pragma once
#include <set>
#include <string>

#include "engine/store/MemoryStore.h"

struct sqlite3;

namespace engine {

// Settings in an SQLite file: one table settings(key TEXT PRIMARY KEY, value), integers stored as
// integers, floats as reals, texts as text. The whole table is read at opening; writes and deletes
// wait in memory (reads see them) and Save() commits them in one transaction, so a crash never
// leaves half a save on disk.
class SqliteStore : public MemoryStore {
public:
    // Opens or creates the file; throws StoreError naming the path when it is no database, can't
    // be made, or can only be read.
    explicit SqliteStore(const std::string& path);
    // Pending writes are not committed: only Save() makes them durable.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Commits the pending writes; on failure logs an error, keeps them for the next Save() and
    // sets saveError().
    void Save() override;
    const std::string& saveError() const override { return saveError_; }
    bool HasUnsavedChanges() const override { return pendingDeleteAll_ || !pendingKeys_.empty(); }
    // What is on disk, not what waits for a Save.
    std::string DumpJson() const override;

    const std::string& path() const { return path_; }

protected:
    void OnKeyChanged(const std::string& key) override { pendingKeys_.insert(key); }
    void OnAllDeleted() override {
        pendingDeleteAll_ = true;
        pendingKeys_.clear();
    }

private:
    // runs the pending writes inside an open transaction; "" or the failure
    std::string WritePending();

    std::string path_;
    sqlite3* db_ = nullptr;
    std::set<std::string> pendingKeys_;
    bool pendingDeleteAll_ = false;
    std::string saveError_;
};

}  // namespace engine
