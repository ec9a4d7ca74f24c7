#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// One voice of a synthesised sound: a wave shaped by an envelope, played once or repeated.
struct SoundLayer {
    std::string wave = "sine";  // sine, triangle, square, saw or noise
    float start = 0.0f;         // seconds from the clip's start
    float length = 0.2f;        // seconds of one sounding (of one note when notes are given)
    float from = 440.0f;        // pitch in Hz at the start of a sounding
    float to = 0.0f;            // pitch at its end (a glide); 0 keeps `from`
    std::vector<std::string> notes;  // a melody instead of from/to: "C5", "F#4", "Bb3"; "-" rests
    float gain = 0.3f;
    float attack = 0.01f;       // envelope: rise to full, fall to sustain, fade at the end
    float decay = 0.1f;
    float sustain = 0.6f;
    float release = 0.05f;
    float lowpass = 0.0f;       // Hz; 0 leaves the wave unfiltered
    int repeat = 1;             // soundings (or runs of the melody)
    float every = 0.0f;         // seconds between repeats
};

// A short recipe the game's sounds are made from at start, since it ships no sound files.
struct SoundRecipe {
    float length = 0.0f;  // clip length in seconds; 0: until the last layer ends
    float volume = 1.0f;  // the volume the game plays it at
    std::vector<SoundLayer> layers;
};

struct SoundRecipesResult {
    std::map<std::string, SoundRecipe> recipes;
    std::string error;  // names the file and the field; empty when good
    bool ok() const { return error.empty(); }
};

// Reads a JSON object of named recipes.
SoundRecipesResult ParseSoundRecipes(const std::string& text, const std::string& fileName);
SoundRecipesResult LoadSoundRecipes(const std::string& path);

// Pitch of a note name such as "A4" (440 Hz); 0 for a rest ("-") or a name that is not a note.
float NoteFrequency(const std::string& note);
// The clip length a recipe makes, in seconds.
float RecipeLength(const SoundRecipe& recipe);
// Mono samples in -1..1 at `sampleRate`.
std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate);

}  // namespace engine
