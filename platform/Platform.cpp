#include "platform/Platform.h"

#include "engine/core/Engine.h"

namespace platform {

namespace {

Services current;

// Pumps the local platform at the start of each frame, before any game code runs, and hands it
// the frame's time at the end.
class LocalPlatformPump : public engine::System {
public:
    explicit LocalPlatformPump(LocalPlatform*& platform) : platform_(platform) {}
    void PreUpdate() override {
        if (platform_) platform_->Poll();
    }
    void EndOfFrame() override {
        if (platform_) platform_->tuner().AddFrame(engine::Time::unscaledDeltaTime());
    }

private:
    LocalPlatform*& platform_;
};

// the platform the engine modules pump; cleared when it goes before the engine
LocalPlatform* pumped = nullptr;

}  // namespace

const Services& Current() { return current; }

void SetCurrent(const Services& services) { current = services; }

LocalPlatform::LocalPlatform(engine::Engine& engine, const PlatformSettings& settings, const std::string& dataDir,
                             const std::string& saveDir, std::unique_ptr<AdPresenter> presenter)
    : vantrel_(settings, dataDir, saveDir),
      publisher_(settings, dataDir, saveDir, std::move(presenter)),
      remoteConfig_(settings.remoteConfigEnvironment, settings.remoteConfigUrl) {
    pumped = this;
    engine.AddSystem<LocalPlatformPump>(pumped);
    // without an address there is no remote-configuration service to ask
    RemoteConfigService* remoteConfig = settings.remoteConfigUrl.empty() ? nullptr : &remoteConfig_;
    SetCurrent({&vantrel_, &publisher_, remoteConfig, &tuner_, &haptics_});
}

LocalPlatform::~LocalPlatform() {
    if (pumped == this) pumped = nullptr;
    SetCurrent({});
}

void LocalPlatform::Poll() {
    publisher_.Poll();
    remoteConfig_.Poll();
}

}  // namespace platform
