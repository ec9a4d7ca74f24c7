/*
 * Each public function wraps a coroutine in a lambda and hands it to a CoroutineItem, which starts
 * it on the owner at once and can make it anew.
 */
#include "foundation/CoroutineTemplate.h"

namespace CoroutineTemplate {

namespace {

// The action is taken by value so that the coroutine frame owns a copy: a reference could dangle
// by the time the wait ends.
engine::Routine WaitAndDo(float time, std::function<void()> action) {
    co_await engine::WaitForSeconds(time);
    if (action) action();
}

engine::Routine AfterNextFrame(std::function<void()> action) {
    co_await engine::NextFrame();
    if (action) action();
}

}  // namespace

CoroutineItem WaitAndDoCoroutine(engine::Component* owner, float time, std::function<void()> action) {
    return CoroutineItem(owner, [time, action] { return WaitAndDo(time, action); });
}

CoroutineItem DoAfterNextFrameCoroutine(engine::Component* owner, std::function<void()> action) {
    return CoroutineItem(owner, [action] { return AfterNextFrame(action); });
}

CoroutineItem CheckInternetConnection(engine::Component* owner, std::function<void(bool)> callback, float timeout,
                                      std::string echoServer) {
    return CoroutineItem(owner, [callback, timeout, echoServer] {
        return InternetCheck::CheckInternetConnection(callback, timeout, echoServer);
    });
}

}  // namespace CoroutineTemplate
