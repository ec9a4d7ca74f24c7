#pragma once
#include <functional>
#include <map>
#include <string>

namespace platform {

// The remote-configuration service: fetches keyed values for an environment; typed getters fall
// back to the caller's value when a key is absent or does not read as the type.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    virtual std::string EnvironmentId() const = 0;
    // The callback comes on a later frame with whether the fetch succeeded.
    virtual void Fetch(std::function<void(bool ok)> done) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;
    virtual bool GetBool(const std::string& key, bool fallback) const = 0;
};

}  // namespace platform
