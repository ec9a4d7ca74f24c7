#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/AsyncOperation.h"

namespace engine {

// What to send. Redirects are followed (up to a limit) like a browser does; certificates are
// always checked.
struct HttpRequest {
    std::string method = "GET";  // GET, HEAD, POST, ...
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 10.0;  // whole request; 0 waits for ever
    int redirectLimit = 32;
};

// How a request ended.
enum class HttpResult {
    InProgress,
    Success,          // an answer with a code below 400
    ConnectionError,  // no answer: no route, refused, time-out, TLS failure
    ProtocolError,    // an answer with a code of 400 or more
};

// A request on its way; done on a later frame, on the main thread. Routines wait with
// `co_await engine::WaitFor(operation)`.
struct HttpOperation : AsyncOperation {
    HttpRequest request;
    HttpResult result = HttpResult::InProgress;
    long responseCode = 0;
    std::string body;
    std::string error;  // why a connection error happened
};

}  // namespace engine
