#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A file that receives one compact JSON object per line, appended and flushed at once, so the
// lines survive a crash. An empty path keeps nothing.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path = "") : path_(std::move(path)) {}

    void Append(const nlohmann::ordered_json& line) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace platform
