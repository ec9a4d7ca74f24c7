/*
 * Stands in for the SDK with local files: the constructor loads the texts and the optional game
 * configuration, and tracking calls append JSON lines to the analytics file. Start records the
 * time, and IsInitialized compares it with the clock to imitate a start-up delay. Loading problems
 * do not stop construction; the first is kept in loadError_.
 */
#include "platform/LocalVantrelSdk.h"

#include <filesystem>

#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace platform {

// A caller can pass its own clock to control the start-up delay; an empty one is replaced by the
// engine's real time since startup. An empty saveDir leaves the analytics without a path, so
// nothing is written.
LocalVantrelSdk::LocalVantrelSdk(const PlatformSettings& settings, const std::string& dataDir,
                                 const std::string& saveDir, Clock clock)
    : initDelay_(settings.vantrelInitDelay),
      language_(settings.language),
      clock_(clock ? std::move(clock) : Clock([] { return static_cast<double>(engine::Time::realtimeSinceStartup()); })),
      analytics_(saveDir.empty() ? "" : (std::filesystem::path(saveDir) / "analytics.jsonl").string()) {
    // the settings allow plain file names only, so both files lie in the data folder
    const std::string textsFile = (std::filesystem::path(dataDir) / "localization" / (language_ + ".json")).string();
    std::string error;
    const std::string textsJson = engine::ReadTextFile(textsFile, error);
    if (!error.empty()) {
        loadError_ = error;
    } else {
        // Malformed JSON is caught here and recorded with the file's name, so the game runs on
        // with the texts it has.
        try {
            const nlohmann::json texts = nlohmann::json::parse(textsJson);
            for (auto it = texts.begin(); it != texts.end(); ++it)
                if (it.value().is_string()) texts_[it.key()] = it.value().get<std::string>();
        } catch (const nlohmann::json::exception& e) {
            loadError_ = textsFile + ": " + e.what();
        }
    }
    if (!settings.gameConfigFile.empty()) {
        gameConfigText_ = engine::ReadTextFile((std::filesystem::path(dataDir) / settings.gameConfigFile).string(), error);
        // An earlier failure with the texts is not overwritten by this file's result.
        if (loadError_.empty()) loadError_ = error;
    }
}

void LocalVantrelSdk::Start(const Configuration& configuration) {
    appKey_ = configuration.appKey;
    // Starting again restarts the delay from the current time.
    startedAt_ = clock_();
}

// False before Start. With a delay of 2 s and a start at 5.0, it turns true once the clock reads
// 7.0.
bool LocalVantrelSdk::IsInitialized() const { return startedAt_ && clock_() - *startedAt_ >= initDelay_; }

// The three level events share this one line layout and differ only in the event name, so a field
// added here appears in all of them.
void LocalVantrelSdk::TrackLevel(const char* event, const std::string& tag, int level, int score,
                                 const std::string& extra, int secondNumber, const std::string& secondText) {
    analytics_.Append({{"event", event},
                       {"tag", tag},
                       {"level", level},
                       {"score", score},
                       {"extra", extra},
                       {"secondNumber", secondNumber},
                       {"secondText", secondText}});
}

void LocalVantrelSdk::TrackLevelStarted(const std::string& tag, int level, int score, const std::string& extra,
                                        int secondNumber, const std::string& secondText) {
    TrackLevel("level_started", tag, level, score, extra, secondNumber, secondText);
}

void LocalVantrelSdk::TrackLevelCompleted(const std::string& tag, int level, int score, const std::string& extra,
                                          int secondNumber, const std::string& secondText) {
    TrackLevel("level_completed", tag, level, score, extra, secondNumber, secondText);
}

void LocalVantrelSdk::TrackLevelFailed(const std::string& tag, int level, int score, const std::string& extra,
                                       int secondNumber, const std::string& secondText) {
    TrackLevel("level_failed", tag, level, score, extra, secondNumber, secondText);
}

void LocalVantrelSdk::TrackCustomEvent(const std::string& name, int number, const std::string& text,
                                       const std::string& secondText) {
    analytics_.Append({{"event", "custom"}, {"name", name}, {"number", number}, {"text", text}, {"secondText", secondText}});
}

void LocalVantrelSdk::TrackCustomEvent(const std::string& name, const std::string& text, const std::string& secondText) {
    // This overload writes no "number" key, so a reader can tell an event without a number from
    // one whose number is 0.
    analytics_.Append({{"event", "custom"}, {"name", name}, {"text", text}, {"secondText", secondText}});
}

void LocalVantrelSdk::TrackClick(const std::string& screen, const std::string& button) {
    analytics_.Append({{"event", "click"}, {"screen", screen}, {"button", button}});
}

std::string LocalVantrelSdk::GetLocalizedText(const std::string& key) const {
    auto it = texts_.find(key);
    // A key without a text comes back unchanged, so a gap in the translation shows as the key
    // itself.
    return it == texts_.end() ? key : it->second;
}

// Every language code except "en" reports simplified Chinese, even though the texts come from the
// file named after the code.
int LocalVantrelSdk::CurrentLanguage() const { return language_ == "en" ? EnglishLanguage : ChineseSimplifiedLanguage; }

}  // namespace platform
