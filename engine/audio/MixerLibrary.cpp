/*
 * Fills a table of mixer functions by name at run time. The chain stops at the first name not
 * found, so the table counts as usable only when complete; a function added to it needs its own
 * Find here.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/library/SharedLibrary.h"

namespace engine {

const MixerLibrary* MixerLibrary::Get(const char** error) {
    return OpenLibraryOnce<MixerLibrary>("libSDL2_mixer-2.0.so.0", [](SharedLibrary& library, MixerLibrary& api) {
        return library.Find("Mix_OpenAudioDevice", api.OpenAudioDevice) && library.Find("Mix_CloseAudio", api.CloseAudio) &&
               library.Find("Mix_AllocateChannels", api.AllocateChannels) && library.Find("Mix_QuickLoad_RAW", api.QuickLoad_RAW) &&
               library.Find("Mix_FreeChunk", api.FreeChunk) && library.Find("Mix_PlayChannelTimed", api.PlayChannelTimed) &&
               library.Find("Mix_HaltChannel", api.HaltChannel) && library.Find("Mix_Volume", api.Volume);
    }, error);
}

}  // namespace engine
