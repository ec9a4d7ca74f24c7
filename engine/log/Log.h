#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine log: to stderr and optionally appended to a file. Rich-text colour tags stay in the text.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    // Errors are written even when the log is switched off.
    static void Error(std::string_view text);

    // The on/off switch for info and warning lines.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Also append every line to this file; "" writes to no file.
    static void SetFile(const std::string& path);
    static void SetStderr(bool enabled);

    // for tests: the last lines written since ClearCaptured, oldest first, each "[Info] text",
    // "[Warning] text" or "[Error] text"
    static std::vector<std::string> Lines();
    static void ClearCaptured();

    static constexpr std::size_t kCapturedLines = 2000;

private:
    static void Write(std::string_view level, std::string_view text);
};

}  // namespace engine
