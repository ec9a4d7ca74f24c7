#pragma once
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace engine {
class Engine;
}

// The outside services of one run, started before the first scene: the platform settings, the local
// stand-ins, the editor's remote tunables, the edition state and the international SDK.
class PublisherServices {
public:
    struct StartOptions {
        std::string dataDir;
        std::string saveDir;
        platform::PlatformOverrides overrides;
        // advertisements are drawn over the game; otherwise nobody watches and the settings decide
        bool inWindow = false;
    };

    // Returns the services, or null with a one-line error naming the file and the field.
    static std::unique_ptr<PublisherServices> Start(engine::Engine& engine, StartOptions options, std::string& error);
    ~PublisherServices();

    platform::LocalPlatform& platform() { return *platform_; }

private:
    std::unique_ptr<platform::LocalPlatform> platform_;
};
