/*
 * Plays clips by key through two pools of audio sources, one looping and one not. Awake indexes
 * the editor's list, and Play then looks a key up, takes an idle source or adds one, and records
 * the sound's volume beside it. That record lets the global switch silence a source and restore it
 * later. The switch starts off, so nothing plays until SetIsEnableSound(true). Ambient stops fade
 * first and stop the source when the fade completes, while single stops cut at once.
 * LoadSoundSettings builds a settings list from a recipes file and touches no controller.
 */
#include "foundation/SoundController.h"

#include <algorithm>

#include "engine/audio/AudioTweens.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

void SoundController::Awake() {
    MonoSingleton::Awake();
    // Copies the list once, so it must be filled before Awake, and later edits to it are not
    // heard. If a key appears twice, the later entry wins.
    for (const SoundKey_Sound& sound : allSoundSettings) soundLibrary[sound.key] = sound;
}

// Muting changes only the sources' volume and leaves the recorded one alone: a loop recorded at
// 0.6 runs on at 0 and returns to 0.6 when sound comes back. Only the ambient pool is completed
// first, since single sources are never faded here.
void SoundController::SetIsEnableSound(bool value) {
    // a fade would go on writing its volume through the mute: a sound on its way out ends at once
    if (!value)
        for (PlayingAudioClicp& playing : ambiantAudioSources)
            if (playing.source) engine::DOComplete(playing.source.Get());
    for (auto* pool : {&ambiantAudioSources, &singleAudioSources})
        for (PlayingAudioClicp& playing : *pool)
            if (playing.source) playing.source->SetVolume(value ? playing.volume : 0.0f);
    // Play tests this flag and drops requests while it is off, so a loop asked for during the mute
    // does not start when sound returns.
    isEnableSound = value;
}

void SoundController::PlayAmbiantSound(SoundKey key) { Play(key, ambiantAudioSources, "AmbiantSoundAudioSource", true); }

void SoundController::PlaySingleSound(SoundKey key) { Play(key, singleAudioSources, "SingleSoundAudioSource", false); }

void SoundController::PlayOnce(SoundKey key) {
    if (SoundController* sound = Instance()) sound->PlaySingleSound(key);
}

void SoundController::Play(SoundKey key, std::vector<PlayingAudioClicp>& pool, const char* objectName, bool loop) {
    if (!isEnableSound) return;
    const auto found = soundLibrary.find(key);
    if (found == soundLibrary.end()) return;
    const SoundKey_Sound& sound = found->second;

    // A source is idle when it has no clip or has stopped playing. One that is still fading out
    // counts as busy, so a new loop gets another source and the two overlap until the fade ends.
    // Entries whose source is gone are passed over.
    auto idle = std::find_if(pool.begin(), pool.end(), [](const PlayingAudioClicp& p) {
        return p.source && (!p.source->clip || !p.source->isPlaying());
    });
    if (idle == pool.end()) {
        auto* source = engine::GameObject::Create(objectName, transform())->AddComponent<engine::AudioSource>();
        source->loop = loop;
        pool.push_back({source, sound.volume});
        // push_back may move the vector's storage and invalidate the old iterator, so it is taken
        // afresh.
        idle = pool.end() - 1;
    }
    engine::AudioSource& source = *idle->source;
    // an idle ambient source may still carry a fade (StopAllAmbiantSound fades idle sources too)
    engine::DOKill(&source);
    // unmuting gives back the volume of the sound playing now, not of the source's first sound
    idle->volume = sound.volume;
    source.SetVolume(sound.volume);
    source.clip = sound.clip;
    source.Play();
}

// The source keeps its clip after the fade, which is why holding the clip is not enough and
// isPlaying is tested too. An unknown key does nothing.
void SoundController::StopAmbiantSound(SoundKey key, float stopTime) {
    const auto found = soundLibrary.find(key);
    if (found == soundLibrary.end()) return;
    // every source actually playing the key's loop, not merely the first that once held its clip,
    // so a newer loop of the same key never plays on for ever
    for (PlayingAudioClicp& playing : ambiantAudioSources)
        if (playing.source && playing.source->clip == found->second.clip && playing.source->isPlaying())
            FadeOut(playing.source.Get(), stopTime);
}

void SoundController::StopAllAmbiantSound() {
    for (PlayingAudioClicp& playing : ambiantAudioSources)
        if (playing.source) FadeOut(playing.source.Get(), kDefaultAmbiantStopTime);
}

void SoundController::StopSingleSound(SoundKey key) {
    const auto found = soundLibrary.find(key);
    if (found == soundLibrary.end()) return;
    // the source playing it, not an idle one that still holds the clip
    for (PlayingAudioClicp& playing : singleAudioSources) {
        if (!playing.source || playing.source->clip != found->second.clip || !playing.source->isPlaying()) continue;
        playing.source->Stop();
        // Without a clip the source counts as idle in Play and no longer matches any key's clip.
        playing.source->clip = nullptr;
        // One call ends one source; if the same key is sounding twice, the other plays on.
        return;
    }
}

void SoundController::StopAllSingleSound() {
    for (PlayingAudioClicp& playing : singleAudioSources) {
        if (!playing.source) continue;
        playing.source->Stop();
        playing.source->clip = nullptr;
    }
}

// The source keeps playing until the fade completes. The callback runs later and holds a Ref, not
// the bare pointer, so it can check that the source still exists before stopping it.
void SoundController::FadeOut(engine::AudioSource* source, float duration) {
    engine::Ref<engine::AudioSource> faded = source;
    engine::DOFade(source, 0.0f, duration).OnComplete([faded] {
        if (faded) faded->Stop();
    });
}

const std::vector<std::pair<SoundController::SoundKey, std::string>>& SoundController::SoundKeyNames() {
    using K = SoundKey;
    // Built once, on the first call. LoadSoundSettings walks this table, so a new key needs an
    // entry here: without one it gets no settings, and a recipe with its name is rejected as
    // naming no sound.
    static const std::vector<std::pair<SoundKey, std::string>> names = {
        {K::ArenaFightAmbiant, "ArenaFightAmbiant"},
        {K::MergeSceneAmbiant, "MergeSceneAmbiant"},
        {K::CharacterChoiceAmbiant, "CharacterChoiceAmbiant"},
        {K::WinUIAmbiant, "WinUIAmbiant"},
        {K::OnCharacterCreateJingle, "OnCharacterCreateJingle"},
        {K::OnWinUIShowJingle, "OnWinUIShowJingle"},
        {K::OnWinUIShowApplaunse, "OnWinUIShowApplaunse"},
        {K::OnItemRewardClaimJingle, "OnItemRewardClaimJingle"},
        {K::OnMergeCharacterRage, "OnMergeCharacterRage"},
        {K::OnCreateButtonClick, "OnCreateButtonClick"},
        {K::OnCreationPowerChange, "OnCreationPowerChange"},
        {K::TornadoSound, "TornadoSound"},
        {K::OnCreationPowerChangeRarity, "OnCreationPowerChangeRarity"},
        {K::OnCriticalHit, "OnCriticalHit"},
        {K::OnCharacterAttack1, "OnCharacterAttack1"},
        {K::OnCharacterAttack2, "OnCharacterAttack2"},
        {K::OnCharacterAttack3, "OnCharacterAttack3"},
        {K::OnCharacterAttack4, "OnCharacterAttack4"},
        {K::OnCharacterAttack5, "OnCharacterAttack5"},
        {K::OnCharacterAttack6, "OnCharacterAttack6"},
        {K::OnCharacterAttack7, "OnCharacterAttack7"},
        {K::OnCharacterAttack8, "OnCharacterAttack8"},
        {K::OnCharacterAttack9, "OnCharacterAttack9"},
        {K::OnItemDrop1, "OnItemDrop1"},
        {K::OnItemDrop2, "OnItemDrop2"},
        {K::OnItemPick, "OnItemPick"},
        {K::OnUltimateUse1, "OnUltimateUse1"},
        {K::OnUltimateUse2, "OnUltimateUse2"},
        {K::OnSettingsButtonClick, "OnSettingsButtonClick"},
        {K::OnButtonInSettingsClick, "OnButtonInSettingsClick"},
        {K::OnFightButtonClick, "OnFightButtonClick"},
        {K::OnCreateButtonShow, "OnCreateButtonShow"},
        {K::OnUltaButtonReady, "OnUltaButtonReady"},
        {K::OnPrebattleFighterSelected, "OnPrebattleFighterSelected"},
        {K::OnPrebattleVSShowed, "OnPrebattleVSShowed"},
        {K::LeagueUIScrollAmbiant, "LeagueUIScrollAmbiant"},
        {K::LeagueUIScrollStop, "LeagueUIScrollStop"},
    };
    return names;
}

// Matches keys and recipes one to one and returns either the full list or an empty one with error
// set, so a caller never gets a partial list.
std::vector<SoundController::SoundKey_Sound> SoundController::LoadSoundSettings(const std::string& recipesPath,
                                                                               std::string& error) {
    engine::SoundRecipesResult loaded = engine::LoadSoundRecipes(recipesPath);
    if (!loaded.ok()) {
        error = loaded.error;
        return {};
    }
    std::vector<SoundKey_Sound> settings;
    for (const auto& [key, name] : SoundKeyNames()) {
        const auto recipe = loaded.recipes.find(name);
        if (recipe == loaded.recipes.end()) {
            error = recipesPath + ": no recipe for the sound '" + name + "'";
            return {};
        }
        settings.push_back({key, std::make_shared<engine::AudioClip>(name, recipe->second), recipe->second.volume});
        // Taken out once used, after its volume has been read, so whatever remains after the loop
        // belongs to no key.
        loaded.recipes.erase(recipe);
    }
    // Catches misspelt or outdated recipe names; only the first one left over is reported.
    if (!loaded.recipes.empty()) {
        error = recipesPath + ": recipe '" + loaded.recipes.begin()->first + "' names no sound";
        return {};
    }
    error.clear();
    return settings;
}
