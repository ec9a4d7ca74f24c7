/*
 * Turns each message into one "[Level] text" line and sends it to stderr, an optional file and a
 * bounded list in memory. Info and Warning ask the on/off switch first, Error goes straight to
 * Write. All state sits in one LogState, made on first use and guarded by a mutex that is not
 * recursive, so code holding it must not call another function that locks it.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>

#include <unistd.h>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

// colours on stderr only when a person reads it there (and has not asked for none)
bool StderrIsColourTerminal() {
    // An empty NO_COLOR counts as not set.
    const char* noColour = std::getenv("NO_COLOR");
    return isatty(STDERR_FILENO) && !(noColour && *noColour);
}

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool toStderr = true;
    bool colourTerminal = StderrIsColourTerminal();
    std::ofstream file;
    std::deque<std::string> captured;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) {
    if (IsEnabled()) Write("Info", text);
}

void Log::Warning(std::string_view text) {
    if (IsEnabled()) Write("Warning", text);
}

void Log::Error(std::string_view text) { Write("Error", text); }

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::IsEnabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetFile(const std::string& path) {
    LogState& state = State();
    bool opened = true;
    {
        // This scope ends before Error is called, because Write locks the same mutex and would
        // otherwise deadlock.
        std::lock_guard lock(state.mutex);
        state.file.close();
        if (path.empty()) return;
        state.file.open(path, std::ios::app);
        opened = state.file.is_open();
    }
    if (!opened) Error("Can't open log file " + path);
}

void Log::SetStderr(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

std::string Log::ForTerminal(std::string_view text) {
    // an impossible channel marks the text outside every colour tag
    const ui::TextStyle plain{Color(-1.0f, -1.0f, -1.0f), false, 1.0f};
    std::string out;
    for (const ui::TextRun& run : ui::RichText::Parse(text, plain)) {
        const bool coloured = run.style.color.r >= 0.0f;
        if (!coloured && !run.style.bold) {
            out += run.text;
            continue;
        }
        if (run.style.bold) out += "\x1b[1m";
        if (coloured) {
            // 0.5 becomes 127.5 and rounds to 128; clamping first keeps the number within the 0 to
            // 255 that the escape takes.
            const auto channel = [](float c) { return std::to_string(static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f))); };
            out += "\x1b[38;2;" + channel(run.style.color.r) + ";" + channel(run.style.color.g) + ";" +
                   channel(run.style.color.b) + "m";
        }
        out += run.text;
        // Reset after every styled run, so that its colour or bold cannot spill into the next one.
        out += "\x1b[0m";
    }
    return out;
}

std::vector<std::string> Log::Lines() {
    std::lock_guard lock(State().mutex);
    return {State().captured.begin(), State().captured.end()};
}

void Log::ClearCaptured() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
}

void Log::Write(std::string_view level, std::string_view text) {
    std::string line = "[";
    line += level;
    line += "] ";
    line += text;

    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.toStderr) std::cerr << (state.colourTerminal ? ForTerminal(line) : ui::RichText::Strip(line)) << '\n';
    // endl flushes, so the line has left the program's buffer even if a crash follows.
    if (state.file.is_open()) state.file << ui::RichText::Strip(line) << std::endl;
    // Captured whatever the stderr and file settings are; past kCapturedLines the oldest line
    // makes room.
    state.captured.push_back(line);
    if (state.captured.size() > kCapturedLines) state.captured.pop_front();
}

}  // namespace engine
