#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip, once or looped, at a volume. Time runs on real time (the game's time scale does
// not slow sounds). Without a sound device the source keeps the same states, silently.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // limited to 0..1

    // Plays the clip from its start (nothing without a clip).
    void Play();
    void Stop();
    // Playing and holding a clip; a one-shot ends when its clip has run out.
    bool isPlaying() const { return playing_ && clip; }
    // Seconds into the clip.
    float time() const { return position_; }

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume_ = 1.0f;
    bool playing_ = false;
    float position_ = 0.0f;
    int channel_ = -1;  // the device channel, taken on the first play
};

}  // namespace engine
