#pragma once
#include <memory>
#include <string>

#include "platform/AdPresenter.h"
#include "platform/DataFolder.h"
#include "platform/Haptics.h"
#include "platform/HttpRemoteConfigService.h"
#include "platform/LocalPerformanceTuner.h"
#include "platform/LocalPublisherSdk.h"
#include "platform/LocalVantrelSdk.h"
#include "platform/PlatformSettings.h"

namespace engine {
class Engine;
}

namespace platform {

// The outside services of this run; each is null when the run has none.
struct Services {
    VantrelSdk* vantrel = nullptr;
    PublisherSdk* publisher = nullptr;
    RemoteConfigService* remoteConfig = nullptr;
    PerformanceTuner* tuner = nullptr;
    Haptics* haptics = nullptr;
};
const Services& Current();
// The caller keeps the services alive while they are set.
void SetCurrent(const Services& services);
inline VantrelSdk* Vantrel() { return Current().vantrel; }
inline PublisherSdk* Publisher() { return Current().publisher; }

// The local stand-ins of every service, set as current for their lifetime. Their callbacks and
// the frame times are pumped by an engine module it adds.
class LocalPlatform {
public:
    // presenter: how advertisements are shown (null: nobody watches; the settings decide)
    LocalPlatform(engine::Engine& engine, const PlatformSettings& settings, const std::string& dataDir,
                  const std::string& saveDir, std::unique_ptr<AdPresenter> presenter = nullptr);
    ~LocalPlatform();
    LocalPlatform(const LocalPlatform&) = delete;
    LocalPlatform& operator=(const LocalPlatform&) = delete;

    LocalVantrelSdk& vantrel() { return vantrel_; }
    LocalPublisherSdk& publisher() { return publisher_; }
    HttpRemoteConfigService& remoteConfig() { return remoteConfig_; }
    LocalPerformanceTuner& tuner() { return tuner_; }
    // Delivers the callbacks that are due (the engine module calls it at the start of each frame).
    void Poll();

private:
    LocalVantrelSdk vantrel_;
    LocalPublisherSdk publisher_;
    HttpRemoteConfigService remoteConfig_;
    LocalPerformanceTuner tuner_;
    LoggedHaptics haptics_;
};

}  // namespace platform
