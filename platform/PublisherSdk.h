#pragma once
#include <functional>
#include <map>
#include <string>

namespace engine::ui {
class RectTransform;
}

namespace platform {

// The Chinese publisher's platform SDK as the game uses it: channel, advertisements by position,
// statistics, server parameters and switches, packaged files, identifiers, pages and dialogs.
class PublisherSdk {
public:
    // result of an opened advertisement
    static constexpr int NotReady = -1;
    static constexpr int Success = 0;
    static constexpr int Failed = 1;
    struct AdResultParams {
        int playAgain = 0;  // 0: not played again
    };
    using AdCallback = std::function<void(int result, const AdResultParams& params)>;
    using Attributes = std::map<std::string, std::string>;
    enum class Page { Feedback, Web, PrivacyPolicy, UserAgreement, MoreGames };

    virtual ~PublisherSdk() = default;

    // core service
    virtual std::string Channel() const = 0;
    virtual std::string CustomSwitch(const std::string& name) const = 0;
    virtual std::string ConfigValue(const std::string& name) const = 0;
    // Fetches the server's game parameters; the callback comes on a later frame with success or not.
    virtual void FetchGameConfigs(int version, std::function<void(bool ok)> done) = 0;
    virtual std::string GetGameParamValue(const std::string& name, const std::string& fallback) const = 0;
    // the text of a file packaged with the application; empty when absent
    virtual std::string ReadPackagedFile(const std::string& name) const = 0;
    virtual std::string AppId() const = 0;
    virtual std::string UserId() const = 0;

    // advertisement service (absent on some builds)
    virtual bool HasAdService() const = 0;
    virtual bool IsAdReady(const std::string& position) const = 0;
    // Opens a position; the callback (if any) comes on a later frame, never inside this call.
    virtual void OpenAd(const std::string& position, AdCallback callback) = 0;
    virtual void CloseAd(const std::string& position) = 0;
    // whether an interstitial position may open at this battle counter
    virtual bool IsPlaqueAllowed(const std::string& position, int level) const = 0;
    // Puts a native or push view into the area once it is ready.
    virtual void OpenViewWhenReady(const std::string& position, engine::ui::RectTransform* area) = 0;

    // statistics service
    virtual void SendEvent(const std::string& name, const Attributes& attributes = {}) = 0;
    virtual void LevelStart(const std::string& level) = 0;
    virtual void LevelFinish(const std::string& level, const std::string& text) = 0;
    virtual void LevelFail(const std::string& level, const std::string& text) = 0;

    // pages and dialogs
    // whether this build may offer the more-games page
    virtual bool IsMoreGameAllowed() const = 0;
    virtual void OpenPage(Page page, const std::string& address = "") = 0;
    virtual bool SupportsExitDialog() const = 0;
    virtual void OpenExitDialog() = 0;
    virtual void ExitApplication() = 0;
    virtual void OpenDebugDialog() = 0;
};

}  // namespace platform
