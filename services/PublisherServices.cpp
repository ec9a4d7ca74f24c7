/*
 * Brings up a run's outside services in dependency order and takes the text source down again at
 * the end. Settings and arena values are read first, so a bad data file stops the start before any
 * service exists. The platform object then supplies the SDK behind the localized texts, which are
 * registered globally and must not outlive it.
 */
#include "services/PublisherServices.h"

#include "characters/ILocalizedTexts.h"
#include "edition/HongbaoCtrl.h"
#include "platform/OverlayAdPresenter.h"
#include "services/AnalyticsHelper.h"
#include "services/GlobalDate.h"
#include "services/RemoteConfigData.h"
#include "services/VantrelApp.h"

namespace {

// The item names and league words the game shows, from the international SDK.
class VantrelLocalizedTexts : public ILocalizedTexts {
public:
    explicit VantrelLocalizedTexts(platform::VantrelSdk& sdk) : sdk_(sdk) {}
    std::string GetText(const std::string& key) const override { return sdk_.GetLocalizedText(key); }
    int CurrentLanguage() const override { return sdk_.CurrentLanguage(); }

private:
    platform::VantrelSdk& sdk_;
};

// Held at file level because SetLocalizedTexts is given a raw pointer; this owner keeps the object
// alive while it is registered.
std::unique_ptr<VantrelLocalizedTexts> texts;

}  // namespace

std::unique_ptr<PublisherServices> PublisherServices::Start(engine::Engine& engine, StartOptions options,
                                                            std::string& error) {
    platform::PlatformSettingsResult settings =
        platform::LoadPlatformSettings(options.dataDir, options.saveDir, options.overrides);
    if (!settings.ok()) {
        error = settings.error;
        return nullptr;
    }
    // Must run before any RemoteConfigData is created, since each holder copies these values in
    // its constructor. Success also leaves error empty.
    error = RemoteConfigData::LoadEditorArenaValues(options.dataDir);
    if (!error.empty()) return nullptr;

    auto services = std::unique_ptr<PublisherServices>(new PublisherServices());
    services->platform_ = std::make_unique<platform::LocalPlatform>(engine, settings.settings, options.dataDir,
                                                                    options.saveDir,
        options.inWindow ? std::make_unique<platform::OverlayAdPresenter>(settings.settings.rewardedAdSeconds) : nullptr);
    texts = std::make_unique<VantrelLocalizedTexts>(services->platform_->vantrel());
    SetLocalizedTexts(texts.get());
    GlobalDate::ResetRunState();
    HongbaoStarter::HongbaoCtrl::ResetRunState();
    AnalyticsHelper::isLevelStart = false;
    // The key must be in place before Init, which copies it into the SDK's configuration.
    VantrelApp::androidAppKey = settings.settings.vantrelAppKey;
    VantrelApp::Init();
    return services;
}

PublisherServices::~PublisherServices() {
    // Unregisters before freeing, so no reader is left with a dangling pointer. Both happen before
    // platform_ is destroyed, as members go after this body, and texts refers to the SDK inside
    // it.
    SetLocalizedTexts(nullptr);
    texts.reset();
}
