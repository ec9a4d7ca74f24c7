#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine log: to stderr and optionally appended to a file. Lines may carry rich-text markup
// (<color=...>, <b>): a terminal shows it as colour, the file and a redirected stderr get the plain
// text, and the captured lines keep it as written.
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

    // The line with its colour and bold markup as terminal escapes (24-bit colour).
    static std::string ForTerminal(std::string_view text);

    // for tests: the last lines written since ClearCaptured, oldest first, each "[Info] text",
    // "[Warning] text" or "[Error] text"
    static std::vector<std::string> Lines();
    static void ClearCaptured();

    static constexpr std::size_t kCapturedLines = 2000;

private:
    static void Write(std::string_view level, std::string_view text);
};

}  // namespace engine
