#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/JsonLinesFile.h"
#include "platform/PlatformSettings.h"
#include "platform/VantrelSdk.h"

namespace platform {

// The international SDK on this machine: reports itself initialised a set time after its start,
// writes analytics to analytics.jsonl and reads texts from the localisation files.
class LocalVantrelSdk : public VantrelSdk {
public:
    using Clock = std::function<double()>;

    // clock: seconds on a monotonic clock (the engine's real time unless given)
    LocalVantrelSdk(const PlatformSettings& settings, const std::string& dataDir, const std::string& saveDir,
                    Clock clock = {});

    void Start(const Configuration& configuration) override;
    bool IsInitialized() const override;

    void TrackLevelStarted(const std::string& tag, int level, int score, const std::string& extra, int secondNumber,
                           const std::string& secondText) override;
    void TrackLevelCompleted(const std::string& tag, int level, int score, const std::string& extra, int secondNumber,
                             const std::string& secondText) override;
    void TrackLevelFailed(const std::string& tag, int level, int score, const std::string& extra, int secondNumber,
                          const std::string& secondText) override;
    void TrackCustomEvent(const std::string& name, int number, const std::string& text,
                          const std::string& secondText) override;
    void TrackCustomEvent(const std::string& name, const std::string& text, const std::string& secondText) override;
    void TrackClick(const std::string& screen, const std::string& button) override;

    std::string GetLocalizedText(const std::string& key) const override;
    int CurrentLanguage() const override;

    bool IsGameConfigReady() const override { return !gameConfigText_.empty(); }
    std::string GameConfigText() const override { return gameConfigText_; }

    // the key the SDK was started with (empty before Start)
    const std::string& appKey() const { return appKey_; }
    // Why the localisation file or the named game configuration did not read ("" when both did);
    // the game does not start without them.
    const std::string& loadError() const { return loadError_; }

private:
    void TrackLevel(const char* event, const std::string& tag, int level, int score, const std::string& extra,
                    int secondNumber, const std::string& secondText);

    float initDelay_;
    std::string language_;
    Clock clock_;
    JsonLinesFile analytics_;
    std::map<std::string, std::string> texts_;
    std::string gameConfigText_;
    std::string appKey_;
    std::optional<double> startedAt_;
    std::string loadError_;
};

}  // namespace platform
