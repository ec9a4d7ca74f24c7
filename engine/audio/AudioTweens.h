#pragma once
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;

// Tweens the source's volume; the source is the tween's target, so DOKill(source) stops the fade
// and it ends with the source.
Tween DOFade(AudioSource* source, float endVolume, float duration);

}  // namespace engine
