#pragma once
#include <map>
#include <optional>
#include <string>

namespace platform {

// How an advertisement position behaves at the Chinese publisher's stand-in.
struct AdPositionSettings {
    std::string kind = "rewarded";  // rewarded, interstitial, banner, native, push
    bool ready = true;
    // an interstitial may open from this battle counter on
    int allowedFromLevel = 0;
};

// Every default of the publisher stand-ins, from data/platform.json, then the save folder's
// platform.json, then the command line.
struct PlatformSettings {
    // international publisher
    std::string vantrelAppKey;
    float vantrelInitDelay = 0.5f;  // seconds until the SDK reports itself initialised
    std::string language = "zh";    // data/localization/<language>.json
    std::string gameConfigFile;     // the publisher's game configuration, a file of the data folder; empty: none

    // Chinese publisher
    std::string channel;
    std::string appId;
    std::string userId;  // empty: the stand-in makes one for the save folder
    bool hasAdService = true;
    bool supportsExitDialog = false;
    // what an advertisement does when nobody can watch it: "watch", "close" or "unready"
    std::string headlessAdOutcome = "watch";
    float rewardedAdSeconds = 5.0f;  // the overlay's countdown
    AdPositionSettings defaultPosition;
    std::map<std::string, AdPositionSettings> positions;
    std::map<std::string, std::string> serverParams;
    std::map<std::string, std::string> switches;
    std::map<std::string, std::string> configValues;
    std::map<std::string, std::string> pages;

    // remote-configuration service
    std::string remoteConfigEnvironment;
    std::string remoteConfigUrl;  // empty: the fetch fails and the code defaults stand

    // The position's settings, else the default position's.
    const AdPositionSettings& Position(const std::string& name) const;
};

// Command-line overrides.
struct PlatformOverrides {
    std::optional<std::string> channel;
    std::optional<std::string> headlessAdOutcome;
};

struct PlatformSettingsResult {
    PlatformSettings settings;
    std::string error;  // one line naming the file and the field; empty when fine
    bool ok() const { return error.empty(); }
};

// Reads dataDir/platform.json, lays saveDir/platform.json over it when present (only the members
// it holds change), then the overrides.
PlatformSettingsResult LoadPlatformSettings(const std::string& dataDir, const std::string& saveDir,
                                            const PlatformOverrides& overrides = {});

// Whether the text is one of the outcomes an unwatched advertisement can have.
bool IsHeadlessAdOutcome(const std::string& text);
// A file name with no folder in it ("zh.json", not "../x" or "/etc/x").
bool IsPlainFileName(const std::string& name);

}  // namespace platform
