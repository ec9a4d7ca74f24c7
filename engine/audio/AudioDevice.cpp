/*
 * Hands out mixer channels and plays clips on them, opening the output on the first Play. Channel
 * numbers are handed out even while the output is closed, so sources work the same with or without
 * sound. Open makes a single attempt and remembers the outcome; the calls that reach the mixer
 * check open_ or go through Open first. A clip is converted to the device's format once and keeps
 * the result for later plays.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Whether the machine has somewhere to play sound: a sound server or a sound card. Asking the
// sound library on a machine without one fills the console with its complaints and starts a
// hot-plug watch that the exit then waits for.
bool SoundDevicePresent() {
    // a driver chosen by hand (tests choose the dummy one) is the library's business
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver) return true;
#ifdef __linux__
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(runtime) / socket, ec)) return true;
    // With ec, a missing folder gives an empty range instead of an exception. A name such as
    // "pcmC0D0p" matches, while "pcmC0D0c" does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;  // a playback device
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

AudioDevice::AudioDevice(bool headless) : headless_(headless) {}

// Channels are halted and the mixer closed before SDL's audio goes down beneath it. Nothing is
// left to undo when open_ is false, as a failed Open shuts down what it had started.
AudioDevice::~AudioDevice() {
    if (!open_) return;
    const MixerLibrary* mixer = MixerLibrary::Get();
    mixer->HaltChannel(-1);
    mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// HasCurrent is asked first, so a source can call this when no engine is running.
AudioDevice* AudioDevice::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<AudioDevice>() : nullptr;
}

bool AudioDevice::Open() {
    // tried_ makes a failure final, so the warning is logged once and not at every Play.
    if (open_ || tried_) return open_;
    tried_ = true;
    if (headless_) return false;
    const MixerLibrary* mixer = SoundDevicePresent() ? MixerLibrary::Get() : nullptr;
    if (!mixer) {
        Log::Info("no sound");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    // exactly this format, so a clip's samples go to the mixer as they are
    if (mixer->OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 512, nullptr, 0) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Channels may have been acquired before the output opened. A first source, for example, takes
    // channel 0 and then calls Play, which arrives here with a count of 1.
    mixer->AllocateChannels(channelCount_);
    open_ = true;
    return true;
}

// Released numbers are used again before the count grows, so the mixer needs no more channels than
// were held at one time.
int AudioDevice::AcquireChannel() {
    if (!freeChannels_.empty()) {
        const int channel = freeChannels_.back();
        freeChannels_.pop_back();
        return channel;
    }
    const int channel = channelCount_++;
    if (open_) MixerLibrary::Get()->AllocateChannels(channelCount_);
    return channel;
}

void AudioDevice::ReleaseChannel(int channel) {
    // Halting first keeps the next owner of the channel from inheriting a sound that is still
    // running.
    Stop(channel);
    freeChannels_.push_back(channel);
}

void AudioDevice::Play(int channel, AudioClip& clip, bool loop, float volume) {
    if (!Open()) return;
    const MixerLibrary* mixer = MixerLibrary::Get();
    if (!clip.chunk_) {
        const std::vector<float>& mono = clip.samples();
        clip.deviceSamples_.resize(mono.size() * 2);
        for (std::size_t i = 0; i < mono.size(); ++i) {
            // Clamping comes before scaling so that loud samples cannot overflow 16 bits: 0.5
            // becomes 16384, and 1.7 becomes 32767. The same value goes to left and right.
            const auto sample = static_cast<int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
            clip.deviceSamples_[2 * i] = clip.deviceSamples_[2 * i + 1] = sample;
        }
        // The chunk points at deviceSamples_ without copying it, so that vector must not be
        // resized while the chunk exists.
        clip.chunk_ = mixer->QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.deviceSamples_.data()),
                                           static_cast<Uint32>(clip.deviceSamples_.size() * sizeof(int16_t)));
        if (!clip.chunk_) return;
    }
    // Set before playing, since a reused channel still has its last owner's volume.
    SetVolume(channel, volume);
    mixer->PlayChannelTimed(channel, clip.chunk_, loop ? -1 : 0, -1);
}

void AudioDevice::Stop(int channel) {
    if (open_) MixerLibrary::Get()->HaltChannel(channel);
}

void AudioDevice::SetVolume(int channel, float volume) {
    // Maps 0..1 to the mixer's whole steps, so 0.5 becomes 64 of 128.
    if (open_) MixerLibrary::Get()->Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace engine
