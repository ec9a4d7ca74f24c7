#include "engine/audio/AudioClip.h"

#include "engine/audio/MixerLibrary.h"

namespace engine {

AudioClip::AudioClip(std::string name, SoundRecipe recipe)
    : name_(std::move(name)), recipe_(std::move(recipe)), length_(RecipeLength(recipe_)) {}

AudioClip::~AudioClip() {
    // the chunk only points at deviceSamples_, so freeing it never touches a closed device's memory
    // (a chunk exists only once the mixer library is open)
    if (chunk_) MixerLibrary::Get()->FreeChunk(chunk_);
}

const std::vector<float>& AudioClip::samples() const {
    if (!synthesised_) {
        samples_ = Synthesize(recipe_, kSampleRate);
        synthesised_ = true;
    }
    return samples_;
}

}  // namespace engine
