#include "edition/MultiTap5Button.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "platform/Platform.h"

void MultiTap5Button::OnPointerClick(engine::ui::PointerEventData& eventData) {
    const float now = engine::Time::realtimeSinceStartup();
    if (now - _lastTap > ResetTime) _tapCount = 0;
    ++_tapCount;
    _lastTap = now;
    if (_tapCount < RequiredTapCount) return;
    _tapCount = 0;
    Button::OnPointerClick(eventData);
}

void MultiTap5Button::OnClick() {
    if (platform::PublisherSdk* sdk = platform::Publisher()) sdk->OpenDebugDialog();
    engine::Log::Error("MultiTap5Button: OpenDebugDialog");
}
