/*
 * Gives one process sole use of a save folder and opens the settings database in it. Open creates
 * the folder, proves it writable and takes a file lock that lasts as long as the SaveFolder
 * object; OpenStore then works inside the locked folder. A database that cannot be read is renamed
 * together with its SQLite side files, and a new one is started in its place.
 */
#include "app/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Returns "" on success. A folder that already exists is no error for create_directories, so
// repeated starts pass.
std::string PrepareDir(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) return "cannot use save folder '" + dir + "': " + (ec ? ec.message() : "not a folder");
    // Creating a real file shows that the folder accepts writes, which its mere existence does
    // not.
    const fs::path probe = fs::path(dir) / ".write-test";
    std::ofstream out(probe);
    if (!out) return "cannot write to save folder '" + dir + "'";
    out.close();
    fs::remove(probe, ec);
    return "";
}

// "20240131-235959", local time
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves the file (and the journal SQLite may keep beside it) out of the way; the new name or "".
std::string KeepAside(const fs::path& file) {
    const std::string stamp = TimeStamp();
    fs::path aside = file;
    aside += ".broken-" + stamp;
    // Two renames within one second would share a stamp, so a taken name gets "-2", then "-3" and
    // so on.
    for (int n = 2; fs::exists(aside); ++n) {
        aside = file;
        aside += ".broken-" + stamp + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return "";
    // SQLite finds these files by the database's name plus a suffix. Left behind, an old journal
    // could be applied to the new settings.db; renamed alike, they still belong to the file kept
    // aside.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        fs::path from = file;
        from += companion;
        fs::path to = aside;
        to += companion;
        if (fs::exists(from)) fs::rename(from, to, ec);
    }
    return aside.string();
}

}  // namespace

std::unique_ptr<SaveFolder> SaveFolder::Open(const std::string& dir, std::string& error) {
    error = PrepareDir(dir);
    if (!error.empty()) return nullptr;
    const std::string lockPath = (fs::path(dir) / "barrel-brawl.lock").string();
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, which would
    // hold the lock after the game has gone.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot lock save folder '" + dir + "': " + std::strerror(errno);
        return nullptr;
    }
    // the lock goes with the process, however it ends
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may change it. LOCK_NB makes a held lock fail at once
        // with EWOULDBLOCK instead of waiting for the other game.
        const bool taken = errno == EWOULDBLOCK;
        error = taken ? "another running game uses the save folder '" + dir + "'; close it first"
                      : "cannot lock save folder '" + dir + "': " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot call it. From here the object owns the
    // descriptor.
    return std::unique_ptr<SaveFolder>(new SaveFolder(dir, fd));
}

// Closing the descriptor releases the lock; the lock file itself stays in the folder and is reused
// by the next run.
SaveFolder::~SaveFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

std::unique_ptr<engine::SqliteStore> SaveFolder::OpenStore(std::string& notice, std::string& error) const {
    const fs::path file = fs::path(dir_) / "settings.db";
    try {
        return std::make_unique<engine::SqliteStore>(file.string());
    } catch (const engine::StoreError& failure) {
        // Only an unreadable file is moved aside. For other kinds of failure the player's file
        // stays where it is and the start fails.
        if (failure.kind() != engine::StoreError::Kind::Unreadable) {
            error = failure.what();
            return nullptr;
        }
    }
    const std::string aside = KeepAside(file);
    if (aside.empty()) {
        error = "the settings file " + file.string() + " holds no settings and cannot be moved aside";
        return nullptr;
    }
    notice = "the settings file " + file.string() + " held no readable settings; it is kept as " + aside +
             " and the game starts from first-run values";
    // Tried once more only; a failure with the fresh file is final, whatever its kind.
    try {
        return std::make_unique<engine::SqliteStore>(file.string());
    } catch (const engine::StoreError& failure) {
        error = failure.what();
        return nullptr;
    }
}
