#pragma once
#include <vector>

#include "engine/core/System.h"

namespace engine {

class AudioClip;

// The sound output (SDL2_mixer), opened when the first sound plays. Headless runs, or a machine
// without a sound device (one log line, "no sound"), keep it closed: sources then run the same
// play / stop / is-playing states without a sound. Each audio source owns one mixer channel, so
// a source never stops another's sound.
class AudioDevice : public System {
public:
    explicit AudioDevice(bool headless);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The running engine's sound output, or nullptr when it has none.
    static AudioDevice* Current();
    // whether sound is playing out: from the first sound on, where there is a device
    bool open() const { return open_; }

    int AcquireChannel();
    void ReleaseChannel(int channel);
    void Play(int channel, AudioClip& clip, bool loop, float volume);
    void Stop(int channel);
    void SetVolume(int channel, float volume);

private:
    // Opens the output once; false for good when it cannot.
    bool Open();

    bool headless_ = true;
    bool tried_ = false;
    bool open_ = false;
    int channelCount_ = 0;
    std::vector<int> freeChannels_;
};

}  // namespace engine
