#pragma once
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/http/HttpRequest.h"

namespace engine {

// HTTP over libcurl's multi interface: requests run without blocking and are polled at the start
// of every frame; each finishes on the main thread, where its `completed` event is raised.
// libcurl is opened with the first request: a run that sends none never loads it.
class Http : public System {
public:
    Http();
    ~Http() override;
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The running engine's HTTP module, or nullptr when it has none.
    static Http* Current();

    // Starts a request; a request that cannot start is returned already done with a connection error.
    std::shared_ptr<HttpOperation> Send(HttpRequest request);
    // Advances the running requests and finishes those that ended.
    void Poll();
    int runningCount() const { return static_cast<int>(running_.size()); }

    void PreUpdate() override { Poll(); }

private:
    struct Transfer;
    void Finish(Transfer& transfer, int curlCode);

    void* multi_ = nullptr;  // CURLM
    std::vector<std::unique_ptr<Transfer>> running_;
};

}  // namespace engine
