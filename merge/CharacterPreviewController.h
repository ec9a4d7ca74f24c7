#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "characters/MergeCharacter.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "foundation/CameraShaker.h"
#include "merge/PodiumStage.h"
#include "merge/SelectedObjectHolder.h"

// Presents a newly created character and makes the rarity offers: the barrel moves to the stage,
// a tornado of the rarity's colour rises out of it, the rarity reveal runs, the character grows
// out of the tornado, the podium lifts it, and then a reroll, an upgrade or the create-more
// button is offered. A paid reroll or upgrade replays a shorter show. It counts the creations.
class CharacterPreviewController : public engine::Component {
public:
    using RarityEnum = RarityData::RarityEnum;
    // a phone's buzz
    struct TapticPreset {
        float seconds = 0.08f;
        float strength = 0.8f;
    };

    // editor
    engine::Prefab mergeCharacterPrefab;
    engine::Ref<engine::Transform> mergeCharacterPos;
    engine::Ref<engine::Transform> barrelMovePos;
    float barrelMoveTime = 0.6f;
    float scaleTime = 0.6f;
    float tornadoShowTime = 3.0f;
    CameraShaker::CameraShakePreset characterShowShakePreset{0.4f, 0.25f, 12, 90.0f, true};
    TapticPreset characterShowTapticPreset;
    float characterRotateSpeed = 40.0f;
    engine::Ref<PodiumStage> stage;  // the doors and the podium
    std::map<RarityEnum, std::vector<engine::Ref<engine::ParticleSystem>>> onSpawnedParticles;
    // run time
    glm::vec3 spawnPos{999.0f};
    engine::Ref<MergeCharacter> character;
    engine::Ref<SelectedObjectHolder> selectedObjectHolder;
    std::shared_ptr<MergeCharacterData> lastData;
    engine::Event<> OnCharacterCreated;
    engine::RoutineHandle fixHeightRoutine;
    glm::vec3 startCharacterScale{1.0f};
    // an offer is shown and neither paid nor refused yet
    bool isOfferOpen = false;
    // a paid reroll or upgrade is being shown
    bool isReplaying = false;

    // Starts the presentation of a stored new character.
    void SetCharacter(std::shared_ptr<MergeCharacterData> data, SelectedObjectHolder* holder);
    // After a watched advertisement: a new rarity drawn from the same barrel contents.
    void RerollRarity();
    void CancelRerollRarity();
    // After a watched advertisement: the next rarity up.
    void UpRarity();
    void CancellUppgradeRarity();
    // Ends the presentation (the create-more button).
    void DestroyCurCharacter();
    void ShowCreateMoreButton();
    // Runs the action now, or at the end of a running replay.
    void WhenIdle(std::function<void()> action);
    // The offer for the nth creation: the rule by creation count and rarity.
    enum class Offer { None, Reroll, Upgrade };
    static Offer OfferFor(int createCount, int rerollEvery, int upgradeEvery, RarityEnum rarity);

protected:
    void Awake() override;

private:
    void ShowTornado();
    void SetupCharacter();
    engine::Routine ScaleCharacter();
    engine::Routine FixHeight();
    engine::Routine ShowPodium();
    engine::Routine HidePodium();
    engine::Routine RotateCharacter();
    engine::Routine RarityReplayEnd();
    void MakeOffer();
    // the presented record with a new rarity, saved at once in place of the old one
    void ChangeRarity(const RarityData::RarityColorValue& rarity, ElementData::ElementType element);
    void StartReplay();
    void Grown();
    void PlaySpawnedParticles(bool play);
    void ShowRarity();
    BarrelEffectsController* Effects() const;
    engine::Color RarityColor() const;
    std::vector<std::function<void()>> afterReplay_;
};
