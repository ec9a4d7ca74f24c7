#pragma once
#include <string>

#include "engine/store/MemoryStore.h"

namespace testsupport {

// An in-memory store that keeps track of writes waiting for a commit, and whose commits fail
// while `failing` is set, as on a full disk.
class FlakyStore : public engine::MemoryStore {
public:
    bool failing = false;
    int commits = 0;  // attempts, failed ones included

    void Save() override {
        ++commits;
        if (failing) {
            error_ = "Can't save settings to settings.db: database or disk is full";
            return;
        }
        error_.clear();
        unsaved_ = false;
    }
    const std::string& saveError() const override { return error_; }
    bool HasUnsavedChanges() const override { return unsaved_; }

protected:
    void OnKeyChanged(const std::string&) override { unsaved_ = true; }
    void OnAllDeleted() override { unsaved_ = true; }

private:
    std::string error_;
    bool unsaved_ = false;
};

}  // namespace testsupport
