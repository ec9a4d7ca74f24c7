#include "engine/audio/MixerLibrary.h"

#include <string>

#include "engine/library/SharedLibrary.h"

namespace engine {

const MixerLibrary* MixerLibrary::Get(const char** error) {
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    static std::string failure;
    static const MixerLibrary* api = []() -> const MixerLibrary* {
        static MixerLibrary found{};
        bool complete = library.loaded();
        const auto need = [&](const char* name, auto& function) { complete = complete && library.Find(name, function); };
        need("Mix_OpenAudioDevice", found.OpenAudioDevice);
        need("Mix_CloseAudio", found.CloseAudio);
        need("Mix_AllocateChannels", found.AllocateChannels);
        need("Mix_QuickLoad_RAW", found.QuickLoad_RAW);
        need("Mix_FreeChunk", found.FreeChunk);
        need("Mix_PlayChannelTimed", found.PlayChannelTimed);
        need("Mix_HaltChannel", found.HaltChannel);
        need("Mix_Volume", found.Volume);
        if (!complete) failure = library.error();
        return complete ? &found : nullptr;
    }();
    if (error) *error = failure.c_str();
    return api;
}

}  // namespace engine
