/*
 * Builds the platform settings in layers, each changing only what it names: the struct's defaults,
 * the data folder's file, the save folder's file, then the command line. ReadFile parses one file
 * and hands the JSON to a SettingsReader, which checks each known member and writes it onto the
 * same settings object. The first error stops the reading and is passed up as text. Settings may
 * be partly changed by then, so callers must test ok() before using them.
 */
#include "platform/PlatformSettings.h"

#include <cstdint>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/text/Format.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// 1 MiB, or 1,048,576 bytes, the limit handed to ReadTextFile for each settings file.
constexpr std::size_t kMostSettingsBytes = 1024 * 1024;

// Reads the members a settings file holds onto the settings; the first wrong member is the error.
class SettingsReader {
public:
    // The file's path is used only to begin the error messages.
    explicit SettingsReader(std::string file) : file_(std::move(file)) {}

    // Members are read in the order of these calls, not the order in the file, so that order
    // decides which of several errors is reported. Members that no call names are ignored.
    std::string Read(const Json& root, PlatformSettings& s) {
        if (!root.is_object()) return Fail("", "must be a JSON object");
        Text(root, "vantrelAppKey", s.vantrelAppKey);
        Seconds(root, "vantrelInitDelay", s.vantrelInitDelay);
        // both name files of the data folder: plain names only, never a path out of it
        FileName(root, "language", s.language, false);
        FileName(root, "gameConfigFile", s.gameConfigFile, true);
        Text(root, "channel", s.channel);
        Text(root, "appId", s.appId);
        Text(root, "userId", s.userId);
        Flag(root, "hasAdService", s.hasAdService);
        Flag(root, "supportsExitDialog", s.supportsExitDialog);
        Text(root, "headlessAdOutcome", s.headlessAdOutcome);
        if (error_.empty() && !IsHeadlessAdOutcome(s.headlessAdOutcome))
            Fail("headlessAdOutcome", "must be \"watch\", \"close\" or \"unready\"");
        Seconds(root, "rewardedAdSeconds", s.rewardedAdSeconds);
        // The default position comes before the named ones because new entries below are copied
        // from it.
        if (root.contains("defaultPosition")) Position(root["defaultPosition"], "defaultPosition", s.defaultPosition);
        if (root.contains("positions")) {
            const Json& positions = root["positions"];
            if (!positions.is_object()) return Fail("positions", "must be an object of positions");
            for (auto it = positions.begin(); it != positions.end() && error_.empty(); ++it) {
                // A position new to the settings starts as a copy of the default. With a default
                // kind of banner, an entry holding only "ready": false becomes a banner that is
                // not ready. One already set by an earlier file keeps its values, and only the
                // members given here change; a later change of the default does not reach it.
                auto [entry, added] = s.positions.try_emplace(it.key(), s.defaultPosition);
                Position(it.value(), "positions." + it.key(), entry->second);
            }
        }
        TextMap(root, "serverParams", s.serverParams);
        TextMap(root, "switches", s.switches);
        TextMap(root, "configValues", s.configValues);
        TextMap(root, "pages", s.pages);
        Text(root, "remoteConfigEnvironment", s.remoteConfigEnvironment);
        Text(root, "remoteConfigUrl", s.remoteConfigUrl);
        return error_;
    }

private:
    // Keeps the first error and ignores later ones. A wrong kind at position "menu" gives the
    // file's path, a colon, then "positions.menu.kind" in quotes and the reason; an empty field
    // name leaves out the quoted part.
    std::string Fail(const std::string& field, const std::string& what) {
        if (error_.empty()) error_ = file_ + ": " + (field.empty() ? "" : "\"" + field + "\" ") + what;
        return error_;
    }
    // An absent key leaves the value from the earlier layer. The contains test must come before
    // the lookup, since operator[] on a const JSON object needs an existing key, and the type test
    // keeps get from throwing. Flag, Seconds and Whole follow the same pattern.
    void Text(const Json& o, const char* key, std::string& out, const std::string& path = "") {
        if (!error_.empty() || !o.contains(key)) return;
        if (!o[key].is_string()) Fail(path + key, "must be a text");
        else out = o[key].get<std::string>();
    }
    void Flag(const Json& o, const char* key, bool& out, const std::string& path = "") {
        if (!error_.empty() || !o.contains(key)) return;
        if (!o[key].is_boolean()) Fail(path + key, "must be true or false");
        else out = o[key].get<bool>();
    }
    void FileName(const Json& o, const char* key, std::string& out, bool mayBeEmpty) {
        // Works on a copy, so a refused name never reaches the settings.
        std::string name = out;
        Text(o, key, name);
        if (!error_.empty()) return;
        // An empty name is judged by mayBeEmpty alone, because IsPlainFileName refuses it:
        // gameConfigFile may be empty, language may not.
        if (name.empty() ? !mayBeEmpty : !IsPlainFileName(name)) {
            Fail(key, "must be a plain file name of the data folder, not '" + engine::PrintableExcerpt(name) + "'");
            return;
        }
        out = name;
    }
    // a length of time: a number of seconds, never negative, that a float holds
    void Seconds(const Json& o, const char* key, float& out) {
        if (!error_.empty() || !o.contains(key)) return;
        const Json& value = o[key];
        // A value that is not a number becomes -1, so the range test below refuses it with the
        // same message.
        const double seconds = value.is_number() ? value.get<double>() : -1.0;
        if (!(seconds >= 0.0 && seconds <= std::numeric_limits<float>::max()))
            Fail(key, "must be a number of seconds of at least 0 (and at most 3.4e38)");
        else out = static_cast<float>(seconds);
    }
    void Whole(const Json& o, const char* key, int& out, const std::string& path) {
        if (!error_.empty() || !o.contains(key)) return;
        const Json& value = o[key];
        // The parser stores non-negative integers as unsigned, and these are compared at 64 bits
        // before narrowing: 2147483647 passes, 2147483648 does not. Negative integers fail the
        // second test, and 3.0 is refused because it is stored as a floating-point number.
        const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                          : value.is_number_integer() && value.get<std::int64_t>() >= 0;
        if (!fits) Fail(path + key, "must be a whole number from 0 to 2147483647");
        else out = value.get<int>();
    }
    void Position(const Json& o, const std::string& path, AdPositionSettings& out) {
        if (!error_.empty()) return;
        if (!o.is_object()) {
            Fail(path, "must be an object");
            return;
        }
        const std::string prefix = path + ".";
        Text(o, "kind", out.kind, prefix);
        // Checks the kind after it is stored, and skips the check if reading it failed.
        if (error_.empty() && out.kind != "rewarded" && out.kind != "interstitial" && out.kind != "banner" &&
            out.kind != "native" && out.kind != "push")
            Fail(prefix + "kind", "must be rewarded, interstitial, banner, native or push");
        Flag(o, "ready", out.ready, prefix);
        Whole(o, "allowedFromLevel", out.allowedFromLevel, prefix);
    }
    void TextMap(const Json& o, const char* key, std::map<std::string, std::string>& out) {
        if (!error_.empty() || !o.contains(key)) return;
        const Json& map = o[key];
        if (!map.is_object()) {
            Fail(key, "must be an object of texts");
            return;
        }
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (!it.value().is_string()) {
                Fail(std::string(key) + "." + it.key(), "must be a text");
                return;
            }
            // Entries are merged by key: a later file replaces the texts it names and leaves the
            // others, so it cannot remove one.
            out[it.key()] = it.value().get<std::string>();
        }
    }

    std::string file_;
    std::string error_;
};

// Reads one settings file onto the settings; "" when fine.
std::string ReadFile(const std::filesystem::path& path, PlatformSettings& settings) {
    std::string error;
    const std::string text = engine::ReadTextFile(path.string(), error, kMostSettingsBytes);
    if (!error.empty()) return error;
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        // syntax, and numbers beyond a double (out_of_range), which the parser throws too
        return path.string() + ": malformed JSON (" + e.what() + ")";
    }
    return SettingsReader(path.string()).Read(root, settings);
}

}  // namespace

// The default is looked up at the time of the call for a name without an entry. The reference
// points into this settings object and must not outlive it.
const AdPositionSettings& PlatformSettings::Position(const std::string& name) const {
    auto it = positions.find(name);
    return it == positions.end() ? defaultPosition : it->second;
}

bool IsHeadlessAdOutcome(const std::string& text) { return text == "watch" || text == "close" || text == "unready"; }

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Both slashes are refused on every system. The cast matters where char is signed: the bytes
    // of a non-ASCII UTF-8 name would be negative there and be mistaken for control characters.
    for (const char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

PlatformSettingsResult LoadPlatformSettings(const std::string& dataDir, const std::string& saveDir,
                                            const PlatformOverrides& overrides) {
    PlatformSettingsResult result;
    result.error = ReadFile(std::filesystem::path(dataDir) / "platform.json", result.settings);
    if (!result.ok()) return result;
    // An empty save folder skips this layer; joined to the file name, it would otherwise point to
    // platform.json in the working directory.
    if (!saveDir.empty()) {
        const std::filesystem::path local = std::filesystem::path(saveDir) / "platform.json";
        if (std::filesystem::exists(local)) {
            result.error = ReadFile(local, result.settings);
            if (!result.ok()) return result;
        }
    }
    // The channel is taken as given, even when empty, whereas the outcome must pass the same test
    // as in the files.
    if (overrides.channel) result.settings.channel = *overrides.channel;
    if (overrides.headlessAdOutcome) {
        if (!IsHeadlessAdOutcome(*overrides.headlessAdOutcome)) {
            result.error = "--ads must be watch, close or unready, not '" + *overrides.headlessAdOutcome + "'";
            return result;
        }
        result.settings.headlessAdOutcome = *overrides.headlessAdOutcome;
    }
    return result;
}

}  // namespace platform
