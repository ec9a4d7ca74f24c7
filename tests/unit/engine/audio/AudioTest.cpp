/*
 * Covers sound from recipe text to playing source: parsing and synthesis of recipes, the play
 * state and volume of an AudioSource, volume fades, and the device with and without a working
 * output. Most source tests use a headless device, where a source still keeps time by the length
 * of its clip. The device tests choose their output through environment variables, which must be
 * set before the first Play because that is what opens the device. Play states are read through
 * isPlaying after simulated seconds have passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace {

// The layer keeps its defaults apart from the length, so the clip lasts just as long as asked.
engine::SoundRecipe Beep(float length) {
    engine::SoundRecipe recipe;
    engine::SoundLayer layer;
    layer.length = length;
    recipe.layers.push_back(layer);
    return recipe;
}

class AudioSourceTest : public testsupport::EngineTest {
protected:
    // Members are initialised in the order they are declared, so the engine has its audio system
    // before the source below is created.
    engine::AudioDevice& device = engine.AddSystem<engine::AudioDevice>(true);  // headless: no sound card
    engine::AudioSource* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    std::shared_ptr<engine::AudioClip> clip = std::make_shared<engine::AudioClip>("beep", Beep(0.5f));
};

TEST_F(AudioSourceTest, AOneShotPlaysUntilItsClipRunsOut) {
    EXPECT_FALSE(device.open());
    source->clip = clip;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysOnUntilStopped) {
    source->clip = clip;
    source->loop = true;
    source->Play();
    // Four rounds of the 0.5 s clip. The source's time starts over with each round and so stays
    // below the clip's length.
    Seconds(2.0);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), clip->length());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SoundsRunOnRealTimeWhileTheGameIsPaused) {
    source->clip = clip;
    source->Play();
    engine::Time::SetTimeScale(0.0f);
    // Longer than the 0.5 s clip, so the sound ends although game time stands still.
    Seconds(0.6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipAndTakingTheClipAwayEndsPlaying) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->clip = clip;
    source->loop = true;
    source->Play();
    // Takes effect at once: no frame runs before isPlaying is asked, and the loop flag does not
    // keep it going.
    source->clip = nullptr;
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroAndOne) {
    // A volume out of range is clamped to the nearest end, not refused.
    source->SetVolume(1.7f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-0.2f);
    EXPECT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsItsSound) {
    source->clip = clip;
    source->loop = true;
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST(SoundRecipe, NotesAreTunedToA440) {
    EXPECT_FLOAT_EQ(engine::NoteFrequency("A4"), 440.0f);
    // Each semitone is a factor of 2^(1/12). C4 lies nine below A4, 440 × 2^(-9/12) = 261.63, and
    // F#5 nine above it, 440 × 2^(9/12) = 739.99.
    EXPECT_NEAR(engine::NoteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(engine::NoteFrequency("F#5"), 739.99f, 0.01f);
    EXPECT_FLOAT_EQ(engine::NoteFrequency("Bb3"), engine::NoteFrequency("A#3"));
    // A rest and an unknown name both give 0 here. In a recipe they differ: "-" is accepted, while
    // an unknown note is an error.
    EXPECT_EQ(engine::NoteFrequency("-"), 0.0f);
    EXPECT_EQ(engine::NoteFrequency("H2"), 0.0f);
}

TEST(SoundRecipe, ALayerSoundsWithinItsSpanAndTheClipLastsToTheLastLayer) {
    auto parsed = engine::ParseSoundRecipes(
        R"({"ding": {"volume": 0.5, "layers": [
              {"wave": "square", "from": 440, "start": 0.1, "length": 0.2, "gain": 0.5, "attack": 0, "decay": 0, "sustain": 1, "release": 0},
              {"wave": "noise", "notes": ["C5", "-", "E5"], "length": 0.1, "start": 0.2, "repeat": 2, "every": 0.3}]}})",
        "test.json");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    engine::SoundRecipe recipe = parsed.recipes.at("ding");
    EXPECT_EQ(recipe.volume, 0.5f);
    // The second layer ends last: it starts at 0.2, its repeat begins 0.3 later, and three notes
    // of 0.1, the rest included, take 0.3, which makes 0.8. The first layer is over at 0.1 + 0.2 =
    // 0.3.
    EXPECT_NEAR(engine::RecipeLength(recipe), 0.2f + 0.3f + 0.3f, 1e-5f);

    // With the noise layer gone, the clip is 0.3 s long, which is 300 samples at 1000 a second.
    recipe.layers.pop_back();
    const std::vector<float> samples = engine::Synthesize(recipe, 1000);
    ASSERT_EQ(samples.size(), 300u);
    EXPECT_EQ(samples[50], 0.0f);              // before the layer starts
    // Sample 150 lies at 0.15 s, inside the span from 0.1 to 0.3. A square wave flips its sign,
    // hence the absolute value. The level is the layer's gain of 0.5; the recipe's volume is not
    // mixed in, or it would be 0.25.
    EXPECT_NEAR(std::abs(samples[150]), 0.5f, 1e-4f);  // a square wave at full envelope
}

struct BadRecipeCase {
    const char* text;
    const char* error;  // part of the error
};

class BadSoundRecipe : public ::testing::TestWithParam<BadRecipeCase> {};

TEST_P(BadSoundRecipe, IsAnErrorNamingTheFileAndTheField) {
    const auto parsed = engine::ParseSoundRecipes(GetParam().text, "sounds.json");
    ASSERT_FALSE(parsed.ok());
    // rfind with position 0 can match only at the very start, so the message has to begin with the
    // file name.
    EXPECT_EQ(parsed.error.rfind("sounds.json", 0), 0u) << parsed.error;
    EXPECT_NE(parsed.error.find(GetParam().error), std::string::npos) << parsed.error;
    EXPECT_TRUE(parsed.recipes.empty());
}

// Layers are counted from 1 in the messages. A misspelt field such as 'gian' is an error and not
// skipped, and a volume of 2 is refused here, though an AudioSource would clamp it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSoundRecipe,
    ::testing::Values(BadRecipeCase{"{ not json", "not valid JSON"},
                      BadRecipeCase{"[1, 2]", "object of named recipes"},
                      BadRecipeCase{R"({"a": {"layers": []}})", "recipe 'a' field 'layers' must hold at least one layer"},
                      BadRecipeCase{R"({"a": {"layers": [{"wave": "kazoo"}]}})", "layer 1 field 'wave'"},
                      BadRecipeCase{R"({"a": {"layers": [{"gain": "loud"}]}})", "field 'gain' must be a number"},
                      BadRecipeCase{R"({"a": {"layers": [{"length": 0}]}})", "field 'length' must be above 0"},
                      BadRecipeCase{R"({"a": {"layers": [{"notes": ["C5", "X9"]}]}})", "'X9', which is not a note"},
                      BadRecipeCase{R"({"a": {"layers": [{"gian": 0.2}]}})", "field 'gian' is not a recipe field"},
                      BadRecipeCase{R"({"a": {"volume": 2, "layers": [{}]}})", "field 'volume' must be from 0 to 1"}));

}  // namespace

namespace {

class AudioFadeTest : public testsupport::EngineTest {};

TEST_F(AudioFadeTest, FadesTheVolumeOnGameTimeAndEndsWithTheSource) {
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    source->SetVolume(0.8f);
    bool completed = false;
    engine::DOFade(source, 0.2f, 1.0f).OnComplete([&] { completed = true; });
    Seconds(0.5);
    EXPECT_LT(source->volume(), 0.8f);
    EXPECT_GT(source->volume(), 0.2f);
    Seconds(0.6);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);

    engine::DOFade(source, 1.0f, 1.0f);
    // The source goes while its second fade has only begun. A count of 0 shows that this fade was
    // dropped and the completed one was not kept either.
    engine::Destroy(source->gameObject());
    Seconds(0.5);  // the fade ends with its source, without touching it
    EXPECT_EQ(engine::Tweens().activeCount(), 0);
}

}  // namespace

namespace {

// SDL's dummy driver mixes without a sound card, so the device path runs here as on a phone.
class AudioDeviceTest : public testsupport::EngineTest {
protected:
    // SDL reads the variable when audio is opened, so setting it here is early enough. The final 1
    // replaces a value that is already set.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(AudioDeviceTest, SourcesPlayOnTheirOwnChannelsOfAnOpenDevice) {
    auto& device = engine.AddSystem<engine::AudioDevice>(false);
    EXPECT_FALSE(device.open());  // the sound output opens with the first sound
    auto clip = std::make_shared<engine::AudioClip>("beep", Beep(0.3f));
    auto* first = engine::GameObject::Create("A")->AddComponent<engine::AudioSource>();
    auto* second = engine::GameObject::Create("B")->AddComponent<engine::AudioSource>();
    first->clip = second->clip = clip;
    second->loop = true;
    first->Play();
    ASSERT_TRUE(device.open());
    second->Play();
    second->SetVolume(0.5f);
    Seconds(0.5);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    first->Play();  // the first source's channel again; the second plays on
    // Stopping one source must leave the other one's channel playing.
    second->Stop();
    EXPECT_TRUE(first->isPlaying());
    // Destroys a source that is still sounding, and the frame lets that destruction run its
    // course.
    engine::Destroy(first->gameObject());
    Frames(1);
}

}  // namespace

namespace {

// A machine without a sound card or sound server (this one, unless it has /dev/snd): the first
// sound says so once in the log and everything else goes on silently.
class NoSoundDeviceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The skip returns before anything is saved or unset. TearDown still runs and then finds
        // nothing to restore.
        if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has sound devices";
        for (const char* name : {"SDL_AUDIODRIVER", "PULSE_SERVER", "XDG_RUNTIME_DIR"}) {
            // The value is copied before unsetenv, since the pointer from getenv need not outlive
            // it. SDL_AUDIODRIVER may still hold "dummy" from a device test earlier in the same
            // process, which would give this test a working output.
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(NoSoundDeviceTest, TheFirstSoundLogsNoSoundOnceAndSourcesStillKeepTime) {
    auto& device = engine.AddSystem<engine::AudioDevice>(false);
    auto clip = std::make_shared<engine::AudioClip>("beep", Beep(0.3f));
    auto* source = engine::GameObject::Create("A")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    // Clears what the setup logged, so the lines counted below come from the two Play calls.
    engine::Log::ClearCaptured();
    source->Play();
    source->Play();
    EXPECT_FALSE(device.open());
    // Without an output the source still counts as playing, and it ends once its 0.3 s have
    // passed.
    EXPECT_TRUE(source->isPlaying());
    const auto lines = engine::Log::Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[Info] no sound"), 1);
    EXPECT_EQ(lines.size(), 1u) << "nothing else about sound";
    Seconds(0.5);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
