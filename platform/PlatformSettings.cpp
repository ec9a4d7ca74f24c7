#include "platform/PlatformSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using Json = nlohmann::json;

// Reads the members a settings file holds onto the settings; the first wrong member is the error.
class SettingsReader {
public:
    explicit SettingsReader(std::string file) : file_(std::move(file)) {}

    std::string Read(const Json& root, PlatformSettings& s) {
        if (!root.is_object()) return Fail("", "must be a JSON object");
        Text(root, "vantrelAppKey", s.vantrelAppKey);
        Number(root, "vantrelInitDelay", s.vantrelInitDelay);
        Text(root, "language", s.language);
        Text(root, "gameConfigFile", s.gameConfigFile);
        Text(root, "channel", s.channel);
        Text(root, "appId", s.appId);
        Text(root, "userId", s.userId);
        Flag(root, "hasAdService", s.hasAdService);
        Flag(root, "supportsExitDialog", s.supportsExitDialog);
        Text(root, "headlessAdOutcome", s.headlessAdOutcome);
        if (error_.empty() && !IsHeadlessAdOutcome(s.headlessAdOutcome))
            Fail("headlessAdOutcome", "must be \"watch\", \"close\" or \"unready\"");
        Number(root, "rewardedAdSeconds", s.rewardedAdSeconds);
        if (root.contains("defaultPosition")) Position(root["defaultPosition"], "defaultPosition", s.defaultPosition);
        if (root.contains("positions")) {
            const Json& positions = root["positions"];
            if (!positions.is_object()) return Fail("positions", "must be an object of positions");
            for (auto it = positions.begin(); it != positions.end() && error_.empty(); ++it) {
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
    std::string Fail(const std::string& field, const std::string& what) {
        if (error_.empty()) error_ = file_ + ": " + (field.empty() ? "" : "\"" + field + "\" ") + what;
        return error_;
    }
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
    void Number(const Json& o, const char* key, float& out) {
        if (!error_.empty() || !o.contains(key)) return;
        if (!o[key].is_number()) Fail(key, "must be a number");
        else out = o[key].get<float>();
    }
    void Whole(const Json& o, const char* key, int& out, const std::string& path) {
        if (!error_.empty() || !o.contains(key)) return;
        if (!o[key].is_number_integer()) Fail(path + key, "must be a whole number");
        else out = o[key].get<int>();
    }
    void Position(const Json& o, const std::string& path, AdPositionSettings& out) {
        if (!error_.empty()) return;
        if (!o.is_object()) {
            Fail(path, "must be an object");
            return;
        }
        const std::string prefix = path + ".";
        Text(o, "kind", out.kind, prefix);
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
            out[it.key()] = it.value().get<std::string>();
        }
    }

    std::string file_;
    std::string error_;
};

// Reads one settings file onto the settings; "" when fine.
std::string ReadFile(const std::filesystem::path& path, PlatformSettings& settings) {
    std::ifstream in(path);
    if (!in) return path.string() + ": cannot be read";
    std::stringstream text;
    text << in.rdbuf();
    Json root;
    try {
        root = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        return path.string() + ": malformed JSON (" + e.what() + ")";
    }
    return SettingsReader(path.string()).Read(root, settings);
}

}  // namespace

const AdPositionSettings& PlatformSettings::Position(const std::string& name) const {
    auto it = positions.find(name);
    return it == positions.end() ? defaultPosition : it->second;
}

bool IsHeadlessAdOutcome(const std::string& text) { return text == "watch" || text == "close" || text == "unready"; }

PlatformSettingsResult LoadPlatformSettings(const std::string& dataDir, const std::string& saveDir,
                                            const PlatformOverrides& overrides) {
    PlatformSettingsResult result;
    result.error = ReadFile(std::filesystem::path(dataDir) / "platform.json", result.settings);
    if (!result.ok()) return result;
    if (!saveDir.empty()) {
        const std::filesystem::path local = std::filesystem::path(saveDir) / "platform.json";
        if (std::filesystem::exists(local)) {
            result.error = ReadFile(local, result.settings);
            if (!result.ok()) return result;
        }
    }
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
