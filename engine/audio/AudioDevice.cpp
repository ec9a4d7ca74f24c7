#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

AudioDevice::AudioDevice(bool headless) {
    if (headless) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    // exactly this format, so a clip's samples go to the mixer as they are
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 512, nullptr, 0) != 0) {
        Log::Warning(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(0);
    open_ = true;
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<AudioDevice>() : nullptr;
}

int AudioDevice::AcquireChannel() {
    if (!freeChannels_.empty()) {
        const int channel = freeChannels_.back();
        freeChannels_.pop_back();
        return channel;
    }
    const int channel = channelCount_++;
    if (open_) Mix_AllocateChannels(channelCount_);
    return channel;
}

void AudioDevice::ReleaseChannel(int channel) {
    Stop(channel);
    freeChannels_.push_back(channel);
}

void AudioDevice::Play(int channel, AudioClip& clip, bool loop, float volume) {
    if (!open_) return;
    if (!clip.chunk_) {
        const std::vector<float>& mono = clip.samples();
        clip.deviceSamples_.resize(mono.size() * 2);
        for (std::size_t i = 0; i < mono.size(); ++i) {
            const auto sample = static_cast<int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
            clip.deviceSamples_[2 * i] = clip.deviceSamples_[2 * i + 1] = sample;
        }
        clip.chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.deviceSamples_.data()),
                                        static_cast<Uint32>(clip.deviceSamples_.size() * sizeof(int16_t)));
        if (!clip.chunk_) return;
    }
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, clip.chunk_, loop ? -1 : 0);
}

void AudioDevice::Stop(int channel) {
    if (open_) Mix_HaltChannel(channel);
}

void AudioDevice::SetVolume(int channel, float volume) {
    if (open_) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace engine
