/*
 * Sends configuration requests, merges the answers into one map and serves typed reads from it.
 * Fetch only queues an operation; Poll later takes out the finished ones, applies their bodies and
 * announces each result. Until a fetch has been applied, the getters return their fallbacks.
 */
#include "platform/HttpRemoteConfigService.h"

#include <nlohmann/json.hpp>

#include "engine/http/Http.h"
#include "engine/log/Log.h"

namespace platform {

namespace {

// The value's JSON text parsed, or null when it does not read.
nlohmann::json Parsed(const std::map<std::string, std::string>& values, const std::string& key) {
    auto it = values.find(key);
    if (it == values.end()) return nullptr;
    // Parsing without exceptions gives a discarded value for bad text. Like the null for a missing
    // key, it fails the getters' type checks, so both cases end in the fallback.
    return nlohmann::json::parse(it->second, nullptr, false);
}

}  // namespace

void HttpRemoteConfigService::Fetch() {
    engine::Http* http = engine::Http::Current();
    if (url_.empty() || !http) {
        // The null entry makes the failure arrive through the next Poll, as other results do, and
        // not inside Fetch.
        waiting_.push_back(nullptr);
        return;
    }
    engine::HttpRequest request;
    request.url = url_ + (url_.find('?') == std::string::npos ? "?" : "&") + "environment=" + environmentId_;
    request.timeoutSeconds = 10.0;
    waiting_.push_back(http->Send(std::move(request)));
}

bool HttpRemoteConfigService::ApplyFetched(const std::string& body) {
    const nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
    if (!root.is_object()) return false;
    // Strings are stored without quotes and other values as JSON text, so both 5 and "5" read as 5
    // through GetInt. Keys absent from the new object keep their earlier values.
    for (auto it = root.begin(); it != root.end(); ++it)
        values_[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    return true;
}

void HttpRemoteConfigService::Poll() {
    // Ended fetches leave waiting_ before listeners run, so a listener may call Fetch again
    // without disturbing the loop.
    std::vector<Waiting> ended;
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (!*it || (*it)->isDone) {
            ended.push_back(std::move(*it));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Waiting& operation : ended) {
        const bool ok = operation && operation->result == engine::HttpResult::Success && ApplyFetched(operation->body);
        if (operation && !ok) engine::Log::Warning("remote configuration fetch failed: " + operation->error);
        OnFetchCompleted.Invoke(ok);
    }
}

std::string HttpRemoteConfigService::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

int HttpRemoteConfigService::GetInt(const std::string& key, int fallback) const {
    const nlohmann::json value = Parsed(values_, key);
    // A number written with a fraction, such as 2.0, is not an integer here and gives the
    // fallback.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float HttpRemoteConfigService::GetFloat(const std::string& key, float fallback) const {
    const nlohmann::json value = Parsed(values_, key);
    return value.is_number() ? value.get<float>() : fallback;
}

bool HttpRemoteConfigService::GetBool(const std::string& key, bool fallback) const {
    const nlohmann::json value = Parsed(values_, key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

}  // namespace platform
