#pragma once
#include <string>

namespace platform {

// The international publisher's SDK as the game uses it: start-up, analytics, localised texts and
// the publisher's game configuration.
class VantrelSdk {
public:
    struct Configuration {
        std::string appKey;
    };
    // the SDK's language values
    static constexpr int EnglishLanguage = 10;
    static constexpr int ChineseSimplifiedLanguage = 40;

    virtual ~VantrelSdk() = default;

    // start-up
    virtual void Start(const Configuration& configuration) = 0;
    // the SDK has finished initialising (some time after Start)
    virtual bool IsInitialized() const = 0;

    // analytics: a tag, a level number, a score, an extra text, a second number, a second text
    virtual void TrackLevelStarted(const std::string& tag, int level, int score, const std::string& extra,
                                   int secondNumber, const std::string& secondText) = 0;
    virtual void TrackLevelCompleted(const std::string& tag, int level, int score, const std::string& extra,
                                     int secondNumber, const std::string& secondText) = 0;
    virtual void TrackLevelFailed(const std::string& tag, int level, int score, const std::string& extra,
                                  int secondNumber, const std::string& secondText) = 0;
    virtual void TrackCustomEvent(const std::string& name, int number, const std::string& text,
                                  const std::string& secondText) = 0;
    virtual void TrackCustomEvent(const std::string& name, const std::string& text, const std::string& secondText) = 0;
    virtual void TrackClick(const std::string& screen, const std::string& button) = 0;

    // localisation
    virtual std::string GetLocalizedText(const std::string& key) const = 0;
    virtual int CurrentLanguage() const = 0;

    // the publisher's game configuration: ready once fetched; its JSON text
    virtual bool IsGameConfigReady() const = 0;
    virtual std::string GameConfigText() const = 0;
};

}  // namespace platform
