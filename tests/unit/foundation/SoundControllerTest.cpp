/*
 * Plays, mutes and stops sounds on a controller built with four short synthetic clips and watches
 * the two pools of audio sources it creates on demand. A play request takes an idle source from
 * its pool or adds one, so the order of calls and the clip lengths decide which index a sound
 * lands on. Single sounds stop at once and lose their clip, while ambient ones fade and keep it;
 * for that reason the tests look at isPlaying, volume and clip separately. The last two tests need
 * no engine fixture: they load sound settings from files and check the data itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

#include "engine/core/GameObject.h"
#include "foundation/SoundController.h"
#include "platform/DataFolder.h"
#include "support/EngineFixture.h"

namespace {

using Key = SoundController::SoundKey;

// Makes a clip from a recipe with a single layer, so no audio file is needed. The length, in
// seconds, matters most, as the tests time their waits by it; differing pitches keep the clips
// apart.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float length, float pitch) {
    engine::SoundRecipe recipe;
    engine::SoundLayer layer;
    layer.length = length;
    layer.from = pitch;
    recipe.layers.push_back(layer);
    return std::make_shared<engine::AudioClip>(name, recipe);
}

class SoundControllerTest : public testsupport::EngineTest {
protected:
    // Runs while the fixture is constructed, so each test starts with a fresh controller and empty
    // pools.
    SoundController* sound = Build();

    SoundController* Build() {
        // Keeps the controller from waking until its settings are in place; it closes as Build
        // returns.
        engine::BuildScope scope;
        auto* controller = engine::GameObject::Create("SoundController")->AddComponent<SoundController>();
        controller->allSoundSettings = {
            {Key::MergeSceneAmbiant, Clip("merge", 1.0f, 220.0f), 0.4f},
            {Key::ArenaFightAmbiant, Clip("arena", 1.0f, 330.0f), 0.5f},
            {Key::OnCreateButtonClick, Clip("click", 0.2f, 880.0f), 0.7f},
            {Key::OnItemPick, Clip("pick", 0.3f, 660.0f), 0.3f},
        };
        return controller;
    }
    // Sources are numbered in the order they were made. at() throws on an index that does not
    // exist, which fails the test instead of reading past the end.
    engine::AudioSource* Ambient(std::size_t i) { return sound->ambiantAudioSources.at(i).source.Get(); }
    engine::AudioSource* Single(std::size_t i) { return sound->singleAudioSources.at(i).source.Get(); }
};

// No test setup turns the switch on, so a new controller must start with it off. The sounds asked
// for do have settings; the switch alone holds them back.
TEST_F(SoundControllerTest, WhileTheSwitchIsOffNothingPlaysAndNoSourceIsMade) {
    EXPECT_FALSE(sound->IsEnableSound());
    sound->PlaySingleSound(Key::OnCreateButtonClick);
    sound->PlayAmbiantSound(Key::MergeSceneAmbiant);
    EXPECT_TRUE(sound->singleAudioSources.empty());
    EXPECT_TRUE(sound->ambiantAudioSources.empty());
}

TEST_F(SoundControllerTest, AKeyWithoutASoundPlaysNothing) {
    sound->SetIsEnableSound(true);
    // Neither this key nor the ambient one below is among the four settings. Both calls must
    // return without even adding an empty source.
    sound->PlaySingleSound(Key::OnCriticalHit);
    sound->PlayAmbiantSound(Key::WinUIAmbiant);
    EXPECT_TRUE(sound->singleAudioSources.empty());
    EXPECT_TRUE(sound->ambiantAudioSources.empty());
}

TEST_F(SoundControllerTest, SingleSoundsOverlapOnTwoSourcesAndALaterOneReusesTheFirst) {
    sound->SetIsEnableSound(true);
    sound->PlaySingleSound(Key::OnCreateButtonClick);
    sound->PlaySingleSound(Key::OnItemPick);
    ASSERT_EQ(sound->singleAudioSources.size(), 2u);
    EXPECT_EQ(Single(0)->gameObject()->name(), "SingleSoundAudioSource");
    EXPECT_EQ(Single(0)->transform()->parent(), sound->transform());
    EXPECT_FALSE(Single(0)->loop);
    EXPECT_TRUE(Single(0)->isPlaying());
    EXPECT_TRUE(Single(1)->isPlaying());
    EXPECT_EQ(Single(1)->volume(), 0.3f);

    Seconds(0.5);  // both have ended
    EXPECT_FALSE(Single(0)->isPlaying());
    // Both sources are idle and the first is taken. It last played the click at 0.7, so its clip
    // and its volume must both be replaced.
    sound->PlaySingleSound(Key::OnItemPick);
    EXPECT_EQ(sound->singleAudioSources.size(), 2u);
    EXPECT_TRUE(Single(0)->isPlaying());
    EXPECT_EQ(Single(0)->clip, sound->soundLibrary.at(Key::OnItemPick).clip);
    EXPECT_EQ(Single(0)->volume(), 0.3f);
}

TEST_F(SoundControllerTest, AnAmbientSoundLoopsOnTheAmbientPool) {
    sound->SetIsEnableSound(true);
    sound->PlayAmbiantSound(Key::MergeSceneAmbiant);
    ASSERT_EQ(sound->ambiantAudioSources.size(), 1u);
    EXPECT_TRUE(sound->singleAudioSources.empty());
    EXPECT_EQ(Ambient(0)->gameObject()->name(), "AmbiantSoundAudioSource");
    EXPECT_EQ(Ambient(0)->transform()->parent(), sound->transform());
    EXPECT_TRUE(Ambient(0)->loop);
    EXPECT_EQ(Ambient(0)->volume(), 0.4f);
    // The clip lasts 1 s, so still playing after 5 s proves that it loops.
    Seconds(5.0);
    EXPECT_TRUE(Ambient(0)->isPlaying());
}

TEST_F(SoundControllerTest, MutingSilencesEverySourceAndUnmutingGivesBackTheVolumeOfTheSoundPlayingNow) {
    sound->SetIsEnableSound(true);
    sound->PlaySingleSound(Key::OnItemPick);  // this source's first sound, at 0.3
    Seconds(0.5);
    sound->PlaySingleSound(Key::OnCreateButtonClick);  // the same source now plays at 0.7
    sound->PlayAmbiantSound(Key::MergeSceneAmbiant);
    ASSERT_EQ(sound->singleAudioSources.size(), 1u);

    sound->SetIsEnableSound(false);
    EXPECT_EQ(Single(0)->volume(), 0.0f);
    EXPECT_EQ(Ambient(0)->volume(), 0.0f);
    EXPECT_TRUE(Ambient(0)->isPlaying());  // silenced, not stopped

    sound->SetIsEnableSound(true);
    // The source has played at 0.3 and then at 0.7. A volume remembered from when the source was
    // made would come back as 0.3.
    EXPECT_EQ(Single(0)->volume(), 0.7f);
    EXPECT_EQ(Ambient(0)->volume(), 0.4f);
}

TEST_F(SoundControllerTest, MutingWhileAMusicFadesOutEndsItRatherThanLettingTheFadeBeHeard) {
    sound->SetIsEnableSound(true);
    sound->PlayAmbiantSound(Key::MergeSceneAmbiant);
    sound->StopAllAmbiantSound();
    Seconds(1.0);
    // The default fade is under way, having started 1 s ago. Muting an ordinary ambient sound
    // leaves it running at zero volume, but one that is fading out is stopped outright.
    sound->SetIsEnableSound(false);
    EXPECT_FALSE(Ambient(0)->isPlaying());
    Seconds(0.5);
    // Half a second later the volume is still zero, so the cancelled fade no longer writes to it.
    EXPECT_EQ(Ambient(0)->volume(), 0.0f);
    sound->SetIsEnableSound(true);
    Seconds(3.0);
    EXPECT_FALSE(Ambient(0)->isPlaying());  // the old music does not come back
}

// One fade to try. Both moments are counted in seconds from the call that stops the sound.
struct FadeCase {
    float stopTime;  // < 0: the default
    double stillPlayingAt;
    double stoppedAt;
};

class AmbientFade : public SoundControllerTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(AmbientFade, StoppingAnAmbientSoundFadesItToSilenceThenStopsIt) {
    const FadeCase& c = GetParam();
    sound->SetIsEnableSound(true);
    sound->PlayAmbiantSound(Key::MergeSceneAmbiant);
    // A negative time leaves the argument out, so that the default duration itself is tested.
    if (c.stopTime < 0) sound->StopAmbiantSound(Key::MergeSceneAmbiant);
    else sound->StopAmbiantSound(Key::MergeSceneAmbiant, c.stopTime);

    Seconds(c.stillPlayingAt);
    EXPECT_TRUE(Ambient(0)->isPlaying());
    // Any value strictly between 0 and the clip's own 0.4 shows that the fade is under way; the
    // shape of the curve is left open.
    const float midVolume = Ambient(0)->volume();
    EXPECT_GT(midVolume, 0.0f);
    EXPECT_LT(midVolume, 0.4f);

    // Only the remainder is waited for, as the clock already stands at the first moment: 3.1 - 2.0
    // = 1.1 s in the first case.
    Seconds(c.stoppedAt - c.stillPlayingAt);
    EXPECT_FALSE(Ambient(0)->isPlaying());
    EXPECT_EQ(Ambient(0)->volume(), 0.0f);
}

// The first row places the end of the default fade between 2.0 and 3.1 s. The second looks half
// way through a 0.5 s fade and again 0.1 s after its end.
INSTANTIATE_TEST_SUITE_P(Durations, AmbientFade,
                         ::testing::Values(FadeCase{-1.0f, 2.0, 3.1}, FadeCase{0.5f, 0.25, 0.6}));

TEST_F(SoundControllerTest, StoppingAKeyStopsTheSourceThatIsActuallyPlayingIt) {
    sound->SetIsEnableSound(true);
    sound->PlayAmbiantSound(Key::MergeSceneAmbiant);
    sound->StopAllAmbiantSound();
    sound->PlayAmbiantSound(Key::MergeSceneAmbiant);  // the first source is still fading: a second one
    ASSERT_EQ(sound->ambiantAudioSources.size(), 2u);
    Seconds(3.5);
    EXPECT_FALSE(Ambient(0)->isPlaying());  // the first still holds the clip
    EXPECT_TRUE(Ambient(1)->isPlaying());

    // Both sources hold this clip now, so a search by clip alone would find the silent first one
    // and leave the music running. The one that is playing has to be chosen.
    sound->StopAmbiantSound(Key::MergeSceneAmbiant, 1.0f);
    Seconds(1.5);
    EXPECT_FALSE(Ambient(1)->isPlaying());
}

TEST_F(SoundControllerTest, ChangingTheMusicFadesTheOldOnItsSourceWhileTheNewPlaysAtItsVolume) {
    sound->SetIsEnableSound(true);
    sound->PlayAmbiantSound(Key::MergeSceneAmbiant);
    sound->StopAllAmbiantSound();
    sound->PlayAmbiantSound(Key::ArenaFightAmbiant);  // no idle source: a new one
    ASSERT_EQ(sound->ambiantAudioSources.size(), 2u);
    Seconds(1.0);
    EXPECT_TRUE(Ambient(0)->isPlaying());
    EXPECT_LT(Ambient(0)->volume(), 0.4f);
    // The new music starts at its full volume straight away; only the old one changes gradually.
    EXPECT_EQ(Ambient(1)->volume(), 0.5f);
    Seconds(2.5);
    EXPECT_FALSE(Ambient(0)->isPlaying());
    EXPECT_TRUE(Ambient(1)->isPlaying());

    // the first source is idle now and gets a fade from StopAll too; reusing it cancels that fade
    sound->StopAllAmbiantSound();
    sound->PlayAmbiantSound(Key::MergeSceneAmbiant);
    ASSERT_EQ(sound->ambiantAudioSources.size(), 2u);
    // Longer than the default fade, so a fade left over on the reused source would have silenced
    // it by now. The other source, which was not reused, does fade out.
    Seconds(4.0);
    EXPECT_TRUE(Ambient(0)->isPlaying());
    EXPECT_EQ(Ambient(0)->volume(), 0.4f);
    EXPECT_FALSE(Ambient(1)->isPlaying());
}

TEST_F(SoundControllerTest, StoppingAKeyThatIsNotPlayingChangesNothing) {
    sound->SetIsEnableSound(true);
    sound->PlayAmbiantSound(Key::MergeSceneAmbiant);
    // This key has a sound that is not playing, and the next has no sound at all. The 4 s wait
    // outlasts a default fade, which would show if either call had started one on the wrong
    // source.
    sound->StopAmbiantSound(Key::ArenaFightAmbiant);
    sound->StopAmbiantSound(Key::WinUIAmbiant);
    Seconds(4.0);
    EXPECT_TRUE(Ambient(0)->isPlaying());
    EXPECT_EQ(Ambient(0)->volume(), 0.4f);
}

TEST_F(SoundControllerTest, StoppingASingleSoundStopsTheSourcePlayingItNotAnIdleOneHoldingItsClip) {
    sound->SetIsEnableSound(true);
    sound->PlaySingleSound(Key::OnItemPick);           // first source, 0.3 s
    sound->PlaySingleSound(Key::OnCreateButtonClick);  // second source, 0.2 s
    // At 0.25 s the 0.2 s click is over but the 0.3 s pick is not, so the next sound lands on the
    // second source. At 0.35 s the first has ended, while the second plays on until about 0.55 s.
    Seconds(0.25);
    sound->PlaySingleSound(Key::OnItemPick);  // on the second source, idle by now
    Seconds(0.1);                             // the first has ended and still holds the clip
    ASSERT_FALSE(Single(0)->isPlaying());
    ASSERT_TRUE(Single(1)->isPlaying());
    sound->StopSingleSound(Key::OnItemPick);
    EXPECT_FALSE(Single(1)->isPlaying());
    EXPECT_EQ(Single(1)->clip, nullptr);
}

TEST_F(SoundControllerTest, StoppingSingleSoundsTakesTheirClipsAwayWhateverTheSwitch) {
    sound->SetIsEnableSound(true);
    sound->PlaySingleSound(Key::OnCreateButtonClick);
    sound->PlaySingleSound(Key::OnItemPick);
    // No time has passed, so both sounds are still running, merely silent. Stopping must reach
    // them with the switch off, or they would be heard again after unmuting.
    sound->SetIsEnableSound(false);
    sound->StopSingleSound(Key::OnItemPick);
    // Stopping one key leaves the other sound's source alone.
    EXPECT_TRUE(Single(0)->isPlaying());
    EXPECT_FALSE(Single(1)->isPlaying());
    EXPECT_EQ(Single(1)->clip, nullptr);
    sound->StopAllSingleSound();
    EXPECT_FALSE(Single(0)->isPlaying());
    EXPECT_EQ(Single(0)->clip, nullptr);
}

std::string SoundsFile() { return platform::DefaultDataDir() + "/sounds/sounds.json"; }

TEST(SoundLibrary, EveryKeyHasItsOwnAudibleSound) {
    std::string error;
    const auto settings = SoundController::LoadSoundSettings(SoundsFile(), error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(settings.size(), SoundController::SoundKeyNames().size());
    // A set of whole sample lists: two keys with identical sound would fall together and make it
    // smaller than the settings.
    std::set<std::vector<float>> distinct;
    for (const auto& sound : settings) {
        ASSERT_TRUE(sound.clip);
        EXPECT_GT(sound.volume, 0.0f) << sound.clip->name();
        const std::vector<float>& samples = sound.clip->samples();
        float peak = 0.0f;
        // The largest absolute sample must lie above 0.1, so the clip can be heard, and not above
        // 1.0, the full scale.
        for (float s : samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f) << sound.clip->name();
        EXPECT_LE(peak, 1.0f) << sound.clip->name();
        distinct.insert(samples);
    }
    EXPECT_EQ(distinct.size(), settings.size());
}

TEST(SoundLibrary, AKeyWithoutARecipeIsAnErrorNamingIt) {
    const std::string path = testing::TempDir() + "/few_sounds.json";
    {
        // The inner block closes the stream, which writes the text out before the file is loaded
        // below.
        std::ofstream out(path);
        out << R"({"MergeSceneAmbiant": {"layers": [{}]}})";
    }
    std::string error;
    // One missing recipe makes the whole load fail: the result is empty, without the one key that
    // was given.
    EXPECT_TRUE(SoundController::LoadSoundSettings(path, error).empty());
    EXPECT_NE(error.find("ArenaFightAmbiant"), std::string::npos) << error;
}

}  // namespace
