#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "foundation/MonoSingleton.h"

// The one place that plays sounds. Ambient sounds (music, long loops) loop on one pool of sources
// and fade out when stopped; single sounds (jingles, clicks, hits) play once on another.
// Sources are made when none is idle and reused after; a global switch mutes everything.
class SoundController : public MonoSingleton<SoundController> {
public:
    enum class SoundKey {
        ArenaFightAmbiant = 0,
        MergeSceneAmbiant = 10,
        CharacterChoiceAmbiant = 20,
        WinUIAmbiant = 30,
        OnCharacterCreateJingle = 100,
        OnWinUIShowJingle = 110,
        OnWinUIShowApplaunse = 111,
        OnItemRewardClaimJingle = 120,
        OnMergeCharacterRage = 200,
        OnCreateButtonClick = 210,
        OnCreationPowerChange = 220,
        TornadoSound = 221,
        OnCreationPowerChangeRarity = 222,
        OnCriticalHit = 230,
        OnCharacterAttack1 = 235,
        OnCharacterAttack2 = 236,
        OnCharacterAttack3 = 237,
        OnCharacterAttack4 = 238,
        OnCharacterAttack5 = 239,
        OnCharacterAttack6 = 240,
        OnCharacterAttack7 = 241,
        OnCharacterAttack8 = 242,
        OnCharacterAttack9 = 243,
        OnItemDrop1 = 250,
        OnItemDrop2 = 251,
        OnItemPick = 255,
        OnUltimateUse1 = 260,
        OnUltimateUse2 = 261,
        OnSettingsButtonClick = 270,
        OnButtonInSettingsClick = 271,
        OnFightButtonClick = 280,
        OnCreateButtonShow = 281,
        OnUltaButtonReady = 290,
        OnPrebattleFighterSelected = 300,
        OnPrebattleVSShowed = 305,
        LeagueUIScrollAmbiant = 310,
        LeagueUIScrollStop = 311,
    };

    // A key's clip and the volume it plays at (editor data).
    struct SoundKey_Sound {
        SoundKey key = SoundKey::ArenaFightAmbiant;
        std::shared_ptr<engine::AudioClip> clip;
        float volume = 1.0f;
    };

    // A pooled source and the volume of the sound it plays now, which unmuting gives back.
    struct PlayingAudioClicp {
        engine::Ref<engine::AudioSource> source;
        float volume = 0.0f;
    };

    static constexpr float kDefaultAmbiantStopTime = 3.0f;

    // editor data: each key at most once
    std::vector<SoundKey_Sound> allSoundSettings;

    // state
    std::map<SoundKey, SoundKey_Sound> soundLibrary;
    std::vector<PlayingAudioClicp> ambiantAudioSources;
    std::vector<PlayingAudioClicp> singleAudioSources;

    // The global switch; off silences every source (loops keep playing, fading ones end), on gives
    // each its volume back.
    bool IsEnableSound() const { return isEnableSound; }
    void SetIsEnableSound(bool value);

    // Loops the key's sound on an idle ambient source (nothing while muted or for an unknown key).
    void PlayAmbiantSound(SoundKey key);
    // Plays the key's sound once on an idle single source (nothing while muted or for an unknown key).
    void PlaySingleSound(SoundKey key);
    // PlaySingleSound on the game's controller, where there is one (scenes built alone have none).
    static void PlayOnce(SoundKey key);
    // Fades out and stops the ambient sources playing the key's sound.
    void StopAmbiantSound(SoundKey key) { StopAmbiantSound(key, kDefaultAmbiantStopTime); }
    void StopAmbiantSound(SoundKey key, float stopTime);
    // Fades out and stops every ambient source.
    void StopAllAmbiantSound();
    // Stops the first single source playing the key's sound and takes its clip away.
    void StopSingleSound(SoundKey key);
    void StopAllSingleSound();

    // Every key with its name, in value order.
    static const std::vector<std::pair<SoundKey, std::string>>& SoundKeyNames();
    // The settings of every key from a recipes file (a recipe named after each key);
    // on a missing or bad file, or a key without a recipe, `error` names the file and the field.
    static std::vector<SoundKey_Sound> LoadSoundSettings(const std::string& recipesPath, std::string& error);

protected:
    void Awake() override;

private:
    void Play(SoundKey key, std::vector<PlayingAudioClicp>& pool, const char* objectName, bool loop);
    static void FadeOut(engine::AudioSource* source, float duration);

    bool isEnableSound = false;
};
