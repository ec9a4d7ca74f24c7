#pragma once
#include <functional>
#include <string>

#include "engine/routine/Routine.h"

// The connectivity check: a HEAD request to an echo server. The connection counts as present
// when the request got an answer (no connection or protocol error) with the code 200.
struct InternetCheck {
    // The stored setting naming the address to probe, and the address used when it is not set
    // (a public host that answers from the edition's market).
    static constexpr const char* kEchoServerKey = "InternetCheck.echoServer";
    static constexpr const char* kDefaultEchoServer = "https://www.baidu.com/";

    static std::string EchoServer();

    // The routine of the check, for a component to start: waits for the request (at most `timeout`
    // seconds), releases it, then calls `callback(present)` when set.
    static engine::Routine CheckInternetConnection(std::function<void(bool)> callback, float timeout = 5.0f,
                                                   std::string echoServer = EchoServer());
};
