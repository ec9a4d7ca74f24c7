/*
 * Fades through a raw pointer to the source, so the tween must not run after the source is gone.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/DOTo.h"

namespace engine {

Tween DOFade(AudioSource* source, float endVolume, float duration) {
    return DOTo([source] { return source->volume(); }, [source](float volume) { source->SetVolume(volume); }, endVolume,
                duration)
        .SetTarget(source);
}

}  // namespace engine
