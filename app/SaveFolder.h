#pragma once
#include <memory>
#include <string>

#include "engine/store/SqliteStore.h"

// The save folder of one running game: made when missing, locked so a second game on the same
// folder cannot overwrite the first one's progress, and its settings file opened for writing.
class SaveFolder {
public:
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // The folder ready and locked, or nullptr with a one-line error.
    static std::unique_ptr<SaveFolder> Open(const std::string& dir, std::string& error);

    // Opens settings.db. A file that holds no settings is kept aside (renamed with the time) and a
    // fresh one started, which `notice` says; other failures are an error.
    std::unique_ptr<engine::SqliteStore> OpenStore(std::string& notice, std::string& error) const;

    const std::string& dir() const { return dir_; }

private:
    SaveFolder(std::string dir, int lockFd) : dir_(std::move(dir)), lockFd_(lockFd) {}
    std::string dir_;
    int lockFd_ = -1;
};
