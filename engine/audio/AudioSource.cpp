/*
 * Tracks playing and position by its own clock and passes sounds to the device when there is one.
 * The clock, not the mixer, decides when a one-shot ends, so game logic runs alike in silence.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Before the first play there is no channel; the stored volume is then handed over by Play.
    if (AudioDevice* device = AudioDevice::Current(); device && channel_ >= 0) device->SetVolume(channel_, volume_);
}

void AudioSource::Play() {
    if (!clip) return;
    playing_ = true;
    position_ = 0.0f;
    if (AudioDevice* device = AudioDevice::Current()) {
        if (channel_ < 0) channel_ = device->AcquireChannel();
        device->Play(channel_, *clip, loop, volume_);
    }
}

void AudioSource::Stop() {
    playing_ = false;
    position_ = 0.0f;
    if (AudioDevice* device = AudioDevice::Current(); device && channel_ >= 0) device->Stop(channel_);
}

void AudioSource::Update() {
    if (!isPlaying()) return;
    position_ += Time::unscaledDeltaTime();
    const float length = clip->length();
    if (position_ < length) return;
    // Keeps the overshoot: 2.3 s into a 2 s loop becomes 0.3. A loop of length zero stops instead,
    // as fmod by zero gives NaN.
    if (loop && length > 0.0f) position_ = std::fmod(position_, length);
    else Stop();
}

// Stopping clears playing_, so enabling the source again does not resume the sound.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (AudioDevice* device = AudioDevice::Current(); device && channel_ >= 0) device->ReleaseChannel(channel_);
    channel_ = -1;
}

}  // namespace engine
