/*
 * Probes a configurable address with one HTTP request and reports the outcome through a callback.
 */
#include "foundation/InternetCheck.h"

#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/store/Store.h"

std::string InternetCheck::EchoServer() {
    return engine::Prefs().GetString(kEchoServerKey, kDefaultEchoServer);
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the wait.
engine::Routine InternetCheck::CheckInternetConnection(std::function<void(bool)> callback, float timeout,
                                                       std::string echoServer) {
    bool present = false;
    if (engine::Http* http = engine::Http::Current()) {
        engine::HttpRequest request;
        request.method = "HEAD";
        request.url = std::move(echoServer);
        request.timeoutSeconds = timeout;
        std::shared_ptr<engine::HttpOperation> operation = http->Send(std::move(request));
        co_await engine::WaitFor(operation);
        // Other success codes, such as 204, also count as no connection.
        present = operation->result == engine::HttpResult::Success && operation->responseCode == 200;
    } else {
        engine::Log::Warning("no HTTP module: the internet check reports no connection");
    }
    // Reached with or without an HTTP module, so the caller gets an answer either way.
    if (callback) callback(present);
}
