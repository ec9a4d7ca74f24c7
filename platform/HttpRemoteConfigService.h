#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/RemoteConfigService.h"

namespace engine {
struct HttpOperation;
}

namespace platform {

// Fetches a JSON object of keyed values from a configured address over HTTP; with no address the
// fetch fails and every getter gives its fallback.
class HttpRemoteConfigService : public RemoteConfigService {
public:
    HttpRemoteConfigService(std::string environmentId, std::string url)
        : environmentId_(std::move(environmentId)), url_(std::move(url)) {}

    std::string EnvironmentId() const override { return environmentId_; }
    void SetEnvironmentId(const std::string& environmentId) override { environmentId_ = environmentId; }
    void Fetch() override;
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    int GetInt(const std::string& key, int fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    bool GetBool(const std::string& key, bool fallback) const override;

    // Takes the values of a fetched JSON object; false (values kept) when it is not one.
    bool ApplyFetched(const std::string& body);
    // Reports the fetches that have ended (called once per frame).
    void Poll();

private:
    // a fetch under way; null when it failed before sending
    using Waiting = std::shared_ptr<engine::HttpOperation>;

    std::string environmentId_;
    std::string url_;
    std::map<std::string, std::string> values_;  // every value kept as its JSON text
    std::vector<Waiting> waiting_;
};

}  // namespace platform
