#pragma once
#include <functional>

#include "foundation/CoroutineItem.h"

// Delayed calls as timed routines on an owner; each returns the started routine's item, and the
// call dies with its owner. (The internet check lives beside these in InternetCheck.h.)
namespace CoroutineTemplate {

// Waits `time` seconds of game time (held while the time scale is 0), then calls action if set.
CoroutineItem WaitAndDoCoroutine(engine::Component* owner, float time, std::function<void()> action);
// Waits one frame, then calls action if set.
CoroutineItem DoAfterNextFrameCoroutine(engine::Component* owner, std::function<void()> action);

}  // namespace CoroutineTemplate
