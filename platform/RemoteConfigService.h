#pragma once
#include <string>

#include "engine/core/Event.h"

namespace platform {

// The remote-configuration service: fetches keyed values for an environment; typed getters fall
// back to the caller's value when a key is absent or does not read as the type.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    virtual std::string EnvironmentId() const = 0;
    // The environment that later fetches ask for.
    virtual void SetEnvironmentId(const std::string& environmentId) = 0;
    // Asks for a fresh configuration; OnFetchCompleted follows on a later frame.
    virtual void Fetch() = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;
    virtual bool GetBool(const std::string& key, bool fallback) const = 0;

    // raised each time a fetch ends, whoever asked for it, with whether it brought a configuration
    engine::Event<bool> OnFetchCompleted;
};

}  // namespace platform
