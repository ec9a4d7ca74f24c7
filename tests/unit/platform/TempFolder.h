/*
 * Gives tests a scratch folder that lives exactly as long as its object, with small helpers to
 * write files and read them back by line, and the path of the real data folder.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DataFolder.h"

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("bb-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error code keeps a failed removal from throwing, which in a destructor would end the
        // whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would share the path, and whichever object died first would delete the folder under
    // the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // The stream is a temporary, so the text is flushed and the file closed before Write returns.
    // An existing file is replaced.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }
    std::vector<std::string> Lines(const std::string& name) const {
        // A file that does not exist gives no lines, the same as an empty one.
        std::ifstream in(path_ / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    std::filesystem::path path_;
};

inline std::string DataDir() { return platform::DefaultDataDir(); }

}  // namespace testsupport
