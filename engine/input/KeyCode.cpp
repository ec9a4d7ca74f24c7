/*
 * Maps lower-case key names, such as those in input scripts, to KeyCode values. The table is built
 * once, on the first look-up, and the match is exact, so "Escape" or an unknown name gives
 * nullopt.
 */
#include "engine/input/KeyCode.h"

#include <unordered_map>

namespace engine {

namespace {

std::unordered_map<std::string, KeyCode> BuildNames() {
    std::unordered_map<std::string, KeyCode> names = {
        {"escape", KeyCode::Escape},       {"back", KeyCode::Escape},        {"return", KeyCode::Return},
        {"enter", KeyCode::Return},        {"space", KeyCode::Space},        {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},             {"backquote", KeyCode::BackQuote}, {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},      {"left", KeyCode::LeftArrow},     {"right", KeyCode::RightArrow},
    };
    // These loops need A to Z, Alpha0 to Alpha9 and F1 to F12 to be consecutive in KeyCode: "c"
    // becomes A + 2 and "f12" becomes F1 + 11.
    for (int i = 0; i < 26; ++i)
        names[std::string(1, static_cast<char>('a' + i))] = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i);
    for (int i = 0; i < 10; ++i)
        names[std::string(1, static_cast<char>('0' + i))] = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
    for (int i = 0; i < 12; ++i)
        names["f" + std::to_string(i + 1)] = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i);
    return names;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(const std::string& name) {
    static const std::unordered_map<std::string, KeyCode> names = BuildNames();
    const auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
