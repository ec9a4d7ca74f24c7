#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/AdPresenter.h"
#include "platform/JsonLinesFile.h"
#include "platform/PlatformSettings.h"
#include "platform/PublisherSdk.h"

namespace platform {

// The Chinese publisher's SDK on this machine: answers from the platform settings, writes
// statistics to statistics.jsonl and hands advertisements to a presenter. Every callback waits
// for the next Poll, so it never runs inside the call that asked for it.
class LocalPublisherSdk : public PublisherSdk {
public:
    LocalPublisherSdk(PlatformSettings settings, std::string dataDir, const std::string& saveDir,
                      std::unique_ptr<AdPresenter> presenter);

    std::string Channel() const override { return settings_.channel; }
    std::string CustomSwitch(const std::string& name) const override;
    std::string ConfigValue(const std::string& name) const override;
    void FetchGameConfigs(int version, std::function<void(bool ok)> done) override;
    std::string GetGameParamValue(const std::string& name, const std::string& fallback) const override;
    std::string ReadPackagedFile(const std::string& name) const override;
    std::string AppId() const override { return settings_.appId; }
    // the settings' identifier, else one made for the save folder and kept there
    std::string UserId() const override { return userId_; }

    bool HasAdService() const override { return settings_.hasAdService; }
    bool IsAdReady(const std::string& position) const override;
    void OpenAd(const std::string& position, AdCallback callback) override;
    void CloseAd(const std::string& position) override;
    bool IsPlaqueAllowed(const std::string& position, int level) const override;
    void OpenViewWhenReady(const std::string& position, engine::ui::RectTransform* area) override;

    void SendEvent(const std::string& name, const Attributes& attributes = {}) override;
    void LevelStart(const std::string& level) override;
    void LevelFinish(const std::string& level, const std::string& text) override;
    void LevelFail(const std::string& level, const std::string& text) override;

    // the switch "moreGame": on when set and not "0"
    bool IsMoreGameAllowed() const override;
    void OpenPage(Page page, const std::string& address = "") override;
    bool SupportsExitDialog() const override { return settings_.supportsExitDialog; }
    void OpenExitDialog() override;
    void ExitApplication() override;
    void OpenDebugDialog() override;

    // Runs the callbacks that were waiting before this call.
    void Poll();
    // the views (banner, native, push) open now
    const std::set<std::string>& openViews() const { return openViews_; }
    PlatformSettings& settings() { return settings_; }

private:
    void Later(std::function<void()> callback) { pending_.push_back(std::move(callback)); }

    PlatformSettings settings_;
    std::string dataDir_;
    std::string userId_;
    JsonLinesFile statistics_;
    std::unique_ptr<AdPresenter> presenter_;
    std::vector<std::function<void()>> pending_;
    std::set<std::string> openViews_;
};

// the save folder's file with the stand-in's user identifier
inline constexpr const char* kUserIdFile = "publisher-user-id";

// The result a headless advertisement ends with for an outcome text ("watch", "close", "unready").
int HeadlessAdResult(const std::string& outcome);

}  // namespace platform
