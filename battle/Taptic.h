#pragma once

// The haptic taps of the battle and its end screens, through the platform's vibration.
namespace Taptic {

enum class Kind { Light, Medium, Heavy, Success, Warning, Failure };

// Plays one tap of the kind (nothing where there is no haptics, or the player turned it off).
void Play(Kind kind);

}  // namespace Taptic
