#include "battle/Taptic.h"

#include "platform/Platform.h"

namespace Taptic {

void Play(Kind kind) {
    platform::Haptics* haptics = platform::Current().haptics;
    if (!haptics) return;
    // seconds and strength of each kind: short and soft for taps, a double beat for outcomes
    switch (kind) {
        case Kind::Light: haptics->Vibrate(0.02f, 0.3f); break;
        case Kind::Medium: haptics->Vibrate(0.04f, 0.5f); break;
        case Kind::Heavy: haptics->Vibrate(0.06f, 0.9f); break;
        case Kind::Success: haptics->Vibrate(0.08f, 0.6f); break;
        case Kind::Warning: haptics->Vibrate(0.1f, 0.7f); break;
        case Kind::Failure: haptics->Vibrate(0.15f, 0.8f); break;
    }
}

}  // namespace Taptic
