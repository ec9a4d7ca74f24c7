#include "engine/log/Log.h"

#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool toStderr = true;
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
    if (state.toStderr) std::cerr << line << '\n';
    if (state.file.is_open()) state.file << line << std::endl;
    state.captured.push_back(line);
    if (state.captured.size() > kCapturedLines) state.captured.pop_front();
}

}  // namespace engine
