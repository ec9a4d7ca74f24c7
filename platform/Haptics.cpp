/*
 * Writes a vibration to the log; Vibrate calls Play only while the switch is on.
 */
#include "platform/Haptics.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace platform {

void LoggedHaptics::Play(float seconds, float strength) {
    engine::Log::Info(engine::Format("vibrate {0} s at {1}", seconds, strength));
}

}  // namespace platform
