/*
 * Turns JSON recipes into mono sample buffers in two separate stages. ParseSoundRecipes walks the
 * named recipes, and ReadRecipe and ReadLayer fill plain structs through a FieldReader that checks
 * types, ranges and field names. The readers share one error string in which the first failure
 * stays, so later checks can run without hiding the cause. Synthesize then takes a recipe, places
 * each layer's runs and notes on the timeline, and lets AddSounding mix them into one buffer.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/text/Format.h"

namespace engine {

namespace {

using nlohmann::json;

const std::vector<std::string> kWaves = {"sine", "triangle", "square", "saw", "noise"};

// Reads the fields of one object, refusing unknown names so a typo in a recipe is an error.
class FieldReader {
public:
    // Keeps references to the object and the error string, so both must outlive the reader.
    FieldReader(const json& object, std::string where, std::string& error)
        : object_(object), where_(std::move(where)), error_(error) {
        if (!object_.is_object()) Fail("", "must be an object");
    }
    // A missing field or one of the wrong type leaves `out` as it was, so the defaults in the
    // structs stand.
    void Number(const char* name, float& out) {
        if (const json* value = Find(name)) {
            if (value->is_number()) out = value->get<float>();
            else Fail(name, "must be a number");
        }
    }
    void Integer(const char* name, int& out) {
        if (const json* value = Find(name)) {
            if (value->is_number_integer()) out = value->get<int>();
            else Fail(name, "must be a whole number");
        }
    }
    void Text(const char* name, std::string& out) {
        if (const json* value = Find(name)) {
            if (value->is_string()) out = value->get<std::string>();
            else Fail(name, "must be a text");
        }
    }
    // Appends as it goes, so texts before a bad item stay in `out`; the error makes the whole
    // parse drop them.
    void Texts(const char* name, std::vector<std::string>& out) {
        if (const json* value = Find(name)) {
            if (!value->is_array()) return Fail(name, "must be a list of texts");
            for (const json& item : *value) {
                if (!item.is_string()) return Fail(name, "must be a list of texts");
                out.push_back(item.get<std::string>());
            }
        }
    }
    // Notes the name even when the field is absent, because RefuseUnknown compares the object's
    // keys with the names asked for here. A field read any other way would be refused as unknown.
    const json* Find(const char* name) {
        known_.push_back(name);
        if (!object_.is_object()) return nullptr;
        const auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }
    // Call after reading every field.
    void RefuseUnknown() {
        if (!object_.is_object()) return;
        for (const auto& [name, value] : object_.items())
            if (std::find(known_.begin(), known_.end(), name) == known_.end()) Fail(name, "is not a recipe field");
    }
    // Keeps the first error and drops later ones. With `where_` "a.json: recipe 'hit' layer 1" and
    // field "gain" the text becomes "a.json: recipe 'hit' layer 1 field 'gain' must be a number".
    void Fail(const std::string& field, const std::string& reason) {
        if (!error_.empty()) return;
        error_ = where_ + (field.empty() ? "" : " field '" + field + "'") + " " + reason;
    }

private:
    const json& object_;
    std::string where_;
    std::string& error_;
    std::vector<std::string> known_;
};

SoundLayer ReadLayer(const json& object, const std::string& where, std::string& error) {
    SoundLayer layer;
    FieldReader read(object, where, error);
    read.Text("wave", layer.wave);
    read.Number("start", layer.start);
    read.Number("length", layer.length);
    read.Number("from", layer.from);
    read.Number("to", layer.to);
    read.Texts("notes", layer.notes);
    read.Number("gain", layer.gain);
    read.Number("attack", layer.attack);
    read.Number("decay", layer.decay);
    read.Number("sustain", layer.sustain);
    read.Number("release", layer.release);
    read.Number("lowpass", layer.lowpass);
    read.Integer("repeat", layer.repeat);
    read.Number("every", layer.every);
    read.RefuseUnknown();
    // The range checks below also see default values, so they hold for fields the recipe leaves
    // out.
    if (std::find(kWaves.begin(), kWaves.end(), layer.wave) == kWaves.end())
        read.Fail("wave", "must be one of sine, triangle, square, saw, noise");
    if (layer.length <= 0.0f) read.Fail("length", "must be above 0");
    if (layer.repeat < 1) read.Fail("repeat", "must be at least 1");
    // The rest is tested by name first, since NoteFrequency gives 0 both for "-" and for a bad
    // name.
    for (const std::string& note : layer.notes)
        if (note != "-" && NoteFrequency(note) <= 0.0f) read.Fail("notes", "has '" + note + "', which is not a note");
    return layer;
}

SoundRecipe ReadRecipe(const json& object, const std::string& where, std::string& error) {
    SoundRecipe recipe;
    FieldReader read(object, where, error);
    read.Number("length", recipe.length);
    read.Number("volume", recipe.volume);
    // Fetched through Find so that "layers" counts as a known field. Layers are numbered from 1 in
    // messages, and reading stops at the first bad one.
    if (const json* layers = read.Find("layers")) {
        if (!layers->is_array()) read.Fail("layers", "must be a list");
        else
            for (std::size_t i = 0; i < layers->size() && error.empty(); ++i)
                recipe.layers.push_back(ReadLayer((*layers)[i], where + " layer " + std::to_string(i + 1), error));
    }
    read.RefuseUnknown();
    if (recipe.layers.empty()) read.Fail("layers", "must hold at least one layer");
    if (recipe.volume < 0.0f || recipe.volume > 1.0f) read.Fail("volume", "must be from 0 to 1");
    return recipe;
}

// Duration of one run of a layer (all its notes).
float RunLength(const SoundLayer& layer) {
    // A melody gives each note the full `length`: 4 notes of 0.2 s run for 0.8 s.
    return layer.notes.empty() ? layer.length : layer.length * static_cast<float>(layer.notes.size());
}

float LayerEnd(const SoundLayer& layer) {
    // Repeats are spaced start to start, so there is one gap fewer than runs. Start 0.1, every
    // 0.5, repeat 3 and a run of 0.2 end at 0.1 + 1.0 + 0.2 = 1.3 s.
    return layer.start + layer.every * static_cast<float>(layer.repeat - 1) + RunLength(layer);
}

// Level at `t` seconds into one sounding. With attack 0.01, decay 0.1 and sustain 0.6, t = 0.06 is
// halfway down the decay and gives 0.8. An attack or decay of 0 fails its comparison, so it is
// never divided by.
float Envelope(const SoundLayer& layer, float t) {
    float level = layer.sustain;
    if (t < layer.attack) level = t / layer.attack;
    else if (t < layer.attack + layer.decay) level = 1.0f + (layer.sustain - 1.0f) * (t - layer.attack) / layer.decay;
    const float untilEnd = layer.length - t;
    // The release scales whatever level was reached, and it ends at `length` instead of extending
    // it. With length 0.2 and release 0.05, t = 0.175 halves the level.
    if (layer.release > 0.0f && untilEnd < layer.release) level *= std::max(0.0f, untilEnd / layer.release);
    return level;
}

// Adds one sounding of `frequency` (gliding to `glideTo`) from sample `first` on.
void AddSounding(const SoundLayer& layer, float frequency, float glideTo, std::size_t first, int sampleRate,
                 uint32_t& noiseState, std::vector<float>& out) {
    const std::size_t count = static_cast<std::size_t>(layer.length * static_cast<float>(sampleRate));
    // Step of a one-pole low-pass filter: the share of the distance to the new wave value covered
    // per sample. At 1 the filter passes the wave through; 1000 Hz at 48000 samples per second
    // gives about 0.12.
    const float filterAlpha =
        layer.lowpass > 0.0f ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * layer.lowpass / static_cast<float>(sampleRate)) : 1.0f;
    double phase = 0.0;
    float filtered = 0.0f;
    // The second test cuts a sounding at the end of the clip, which happens when a recipe sets a
    // length shorter than its layers.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float progress = t / layer.length;
        // Glides by ratio, so equal times cover equal musical intervals: from 440 to 880 Hz the
        // midpoint is about 622, not 660.
        const float pitch = frequency * std::pow(glideTo / frequency, progress);
        // Phase is summed per sample instead of computed from `t`, so a changing pitch causes no
        // jump in the wave. Wrapping keeps it in 0..1, one full cycle.
        phase += pitch / static_cast<double>(sampleRate);
        phase -= std::floor(phase);
        const float p = static_cast<float>(phase);
        float wave = 0.0f;
        if (layer.wave == "sine") wave = std::sin(2.0f * std::numbers::pi_v<float> * p);
        else if (layer.wave == "triangle") wave = 4.0f * std::abs(p - 0.5f) - 1.0f;
        else if (layer.wave == "square") wave = p < 0.5f ? 1.0f : -1.0f;
        else if (layer.wave == "saw") wave = 2.0f * p - 1.0f;
        else {
            // A linear congruential generator that relies on unsigned wraparound. The top 24 bits
            // divided by 2^23 give 0 to just under 2, then shifted to -1..1.
            noiseState = noiseState * 1664525u + 1013904223u;
            wave = static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
        }
        filtered += filterAlpha * (wave - filtered);
        out[first + i] += filtered * layer.gain * Envelope(layer, t);
    }
}

}  // namespace

float NoteFrequency(const std::string& note) {
    // Semitones above C, indexed by letter from A, because octave numbers change at C.
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return 0.0f;
    int semitone = kSemitones[note[0] - 'A'];
    std::size_t i = 1;
    if (note[i] == '#') ++semitone, ++i;
    else if (note[i] == 'b') --semitone, ++i;
    // Exactly one octave digit must remain. The size is tested first, so "A#" is refused before a
    // digit is looked for.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return 0.0f;
    // MIDI note number, where C4 is 60 and A4 is 69. "Bb3" gives 4 * 12 + 10 = 58, about 233 Hz;
    // "Cb4" gives 59, the same as "B3".
    const int midi = (note[i] - '0' + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

float RecipeLength(const SoundRecipe& recipe) {
    if (recipe.length > 0.0f) return recipe.length;
    float end = 0.0f;
    for (const SoundLayer& layer : recipe.layers) end = std::max(end, LayerEnd(layer));
    return end;
}

std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate) {
    std::vector<float> out(static_cast<std::size_t>(RecipeLength(recipe) * static_cast<float>(sampleRate)), 0.0f);
    // The fixed seed makes a recipe render the same samples every time at a given rate. The state
    // runs on through all soundings, so repeated noise differs from one run to the next.
    uint32_t noiseState = 12345u;
    for (const SoundLayer& layer : recipe.layers) {
        for (int run = 0; run < layer.repeat; ++run) {
            const float runStart = layer.start + layer.every * static_cast<float>(run);
            if (layer.notes.empty()) {
                const auto first = static_cast<std::size_t>(runStart * static_cast<float>(sampleRate));
                AddSounding(layer, layer.from, layer.to > 0.0f ? layer.to : layer.from, first, sampleRate, noiseState, out);
                continue;
            }
            for (std::size_t n = 0; n < layer.notes.size(); ++n) {
                const float frequency = NoteFrequency(layer.notes[n]);
                // The rest still takes up its time, since the next note's start is counted from
                // its index.
                if (frequency <= 0.0f) continue;  // a rest
                const float noteStart = runStart + layer.length * static_cast<float>(n);
                const auto first = static_cast<std::size_t>(noteStart * static_cast<float>(sampleRate));
                AddSounding(layer, frequency, frequency, first, sampleRate, noiseState, out);
            }
        }
    }
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::abs(s));
    // Layers add up and can pass full scale, so the whole clip is scaled by one factor, which
    // keeps their balance: a peak of 1.9 halves every sample. Quieter clips stay as they are, and
    // `volume` is not applied here.
    if (peak > 0.95f)
        for (float& s : out) s *= 0.95f / peak;
    return out;
}

SoundRecipesResult ParseSoundRecipes(const std::string& text, const std::string& fileName) {
    SoundRecipesResult result;
    // The false turns exceptions off; bad text then yields a discarded value, tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        result.error = fileName + ": not valid JSON";
        return result;
    }
    if (!root.is_object()) {
        result.error = fileName + ": must be an object of named recipes";
        return result;
    }
    for (const auto& [name, value] : root.items()) {
        SoundRecipe recipe = ReadRecipe(value, fileName + ": recipe '" + name + "'", result.error);
        // One bad recipe fails the whole text, so a caller gets all the recipes or none.
        if (!result.ok()) {
            result.recipes.clear();
            return result;
        }
        result.recipes.emplace(name, std::move(recipe));
    }
    return result;
}

SoundRecipesResult LoadSoundRecipes(const std::string& path) {
    SoundRecipesResult result;
    const std::string text = ReadTextFile(path, result.error);
    return result.ok() ? ParseSoundRecipes(text, path) : result;
}

}  // namespace engine
