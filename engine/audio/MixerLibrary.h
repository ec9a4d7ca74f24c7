#pragma once
#include <SDL_mixer.h>

namespace engine {

// SDL2_mixer's functions, opened when a sound first plays (the mixer and its decoders are a third
// of the program's libraries); null when the library is missing.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Volume) Volume;

    // The library; null when it cannot be opened (`error` says why).
    static const MixerLibrary* Get(const char** error = nullptr);
};

}  // namespace engine
