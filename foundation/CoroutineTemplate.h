#pragma once
#include <functional>
#include <string>

#include "foundation/CoroutineItem.h"
#include "foundation/InternetCheck.h"

// Delayed calls as timed routines on an owner; each returns the started routine's item, and the
// call dies with its owner.
namespace CoroutineTemplate {

// Waits `time` seconds of game time (held while the time scale is 0), then calls action if set.
CoroutineItem WaitAndDoCoroutine(engine::Component* owner, float time, std::function<void()> action);
// Waits one frame, then calls action if set.
CoroutineItem DoAfterNextFrameCoroutine(engine::Component* owner, std::function<void()> action);
// Probes the connection (see InternetCheck) and calls callback(present) once known.
CoroutineItem CheckInternetConnection(engine::Component* owner, std::function<void(bool)> callback,
                                      float timeout = 5.0f, std::string echoServer = InternetCheck::EchoServer());

}  // namespace CoroutineTemplate
