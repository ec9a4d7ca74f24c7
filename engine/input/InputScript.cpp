#include "engine/input/InputScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace {

bool ParseFrame(const std::string& word, int& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < 0 || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool ParseCoordinate(const std::string& word, float& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(word.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Reads one non-empty line into an action; returns the reason it is malformed, or "".
std::string ParseLine(const std::vector<std::string>& words, InputAction& action) {
    if (!ParseFrame(words[0], action.frame)) return "the frame must be a whole number of at least 0";
    if (words.size() < 2) return "an action (down, move, up or key) must follow the frame";
    const std::string& verb = words[1];
    if (verb == "key") {
        if (words.size() != 3) return "'key' takes one key name";
        const auto key = KeyCodeFromName(words[2]);
        if (!key) return "unknown key '" + words[2] + "'";
        action.kind = InputAction::Kind::Key;
        action.key = *key;
        return "";
    }
    if (verb == "down") action.kind = InputAction::Kind::Down;
    else if (verb == "move") action.kind = InputAction::Kind::Move;
    else if (verb == "up") action.kind = InputAction::Kind::Up;
    else return "unknown action '" + verb + "' (down, move, up or key)";
    if (words.size() != 4) return "'" + verb + "' takes two coordinates, x and y";
    if (!ParseCoordinate(words[2], action.position.x) || !ParseCoordinate(words[3], action.position.y))
        return "coordinates must be numbers";
    return "";
}

}  // namespace

InputScriptResult ParseInputScript(const std::string& text) {
    InputScriptResult result;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    int lastFrame = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        if (words.empty() || words[0][0] == '#') continue;

        InputAction action;
        std::string reason = ParseLine(words, action);
        if (reason.empty() && action.frame < lastFrame)
            reason = "frame " + std::to_string(action.frame) + " comes after frame " + std::to_string(lastFrame);
        if (!reason.empty()) {
            result.error = "script line " + std::to_string(lineNumber) + " '" + line + "': " + reason;
            result.script.actions.clear();
            return result;
        }
        lastFrame = action.frame;
        result.script.actions.push_back(action);
    }
    return result;
}

InputScriptResult LoadInputScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        InputScriptResult result;
        result.error = "cannot read input script '" + path + "'";
        return result;
    }
    std::ostringstream text;
    text << file.rdbuf();
    InputScriptResult result = ParseInputScript(text.str());
    if (!result.ok()) result.error = path + ": " + result.error;
    return result;
}

}  // namespace engine
