#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"

struct Mix_Chunk;

namespace engine {

// A sound made from a recipe. Its samples are synthesised when first needed (the first play on a
// sound device, or a test that listens), so headless runs never make them.
class AudioClip {
public:
    static constexpr int kSampleRate = 22050;

    AudioClip(std::string name, SoundRecipe recipe);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }       // seconds
    const SoundRecipe& recipe() const { return recipe_; }
    const std::vector<float>& samples() const;     // mono, -1..1, at kSampleRate

private:
    friend class AudioDevice;
    std::string name_;
    SoundRecipe recipe_;
    float length_ = 0.0f;
    mutable std::vector<float> samples_;
    mutable bool synthesised_ = false;
    // the device's copy (16-bit stereo), made on the first play
    std::vector<int16_t> deviceSamples_;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
