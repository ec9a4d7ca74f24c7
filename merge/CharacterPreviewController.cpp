/*
 * Runs the show as a chain whose steps start one another through tween completions, timed
 * callbacks and routines: SetCharacter, ShowTornado, SetupCharacter, ScaleCharacter, Grown,
 * ShowPodium, MakeOffer. The steps share lastData, the presented record, and character, its model,
 * which may have been emptied during a wait and so is tested before use. An accepted offer goes
 * through ChangeRarity before StartReplay, so the replay already works with the new rarity.
 * DestroyCurCharacter ends the show by emptying character and lowering the podium.
 */
#include "merge/CharacterPreviewController.h"

#include <cmath>

#include "characters/AnimationHeightFix.h"
#include "characters/Animations.h"
#include "characters/BattleCharacterData.h"
#include "characters/CharacterGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/DataHolder.h"
#include "foundation/InputSystem.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "merge/MergeSceneUIController.h"
#include "merge/ShelfServices.h"
#include "platform/Platform.h"
#include "services/RemoteConfigData.h"

namespace {

// n is a multiple of p; a p of 0 counts only n = 0
bool MultipleOf(int n, int p) { return p == 0 ? n == 0 : n % p == 0; }

// whole seconds of the replay's waits
double Floored(double seconds) { return std::floor(seconds); }

}  // namespace

// Replaces whatever spawnPos held before. SetupCharacter creates the model at this point and, in
// the same call, moves it to the local origin of mergeCharacterPos.
void CharacterPreviewController::Awake() { spawnPos = glm::vec3(999.0f); }

// The effects come from the barrel's holder, so without a holder this is null, and callers skip
// the tornado and dissolve while the rest of the show goes on.
BarrelEffectsController* CharacterPreviewController::Effects() const {
    const SelectedObjectHolder* holder = selectedObjectHolder.Get();
    return holder ? holder->BarrelEffects() : nullptr;
}

// White stands in while no record has been presented. The colour is read from lastData at each
// call, so a replay gets the new rarity's colour.
engine::Color CharacterPreviewController::RarityColor() const { return lastData ? lastData->rarity.color : engine::Color::white; }

// --- the first show

void CharacterPreviewController::SetCharacter(std::shared_ptr<MergeCharacterData> data, SelectedObjectHolder* holder) {
    // A null record leaves the current presentation, the sound and the creation count untouched.
    if (!data) return;
    ShelfServices::PlaySound(SoundController::SoundKey::OnCreateButtonClick);
    selectedObjectHolder = holder;
    lastData = std::move(data);
    isOfferOpen = false;
    // The callback may fire after this controller is gone, so it holds a Ref and tests it instead
    // of using a bare this. The other delayed callbacks here do the same.
    engine::Ref<CharacterPreviewController> self(this);
    const auto arrived = [self] {
        if (self) self->ShowTornado();
    };
    // Without barrelMovePos the barrel travels to this controller's own position. Without a holder
    // there is no travel, and the tornado starts at once.
    const glm::vec3 stagePos = barrelMovePos ? barrelMovePos->position() : transform()->position();
    if (holder)
        holder->MoveBarrelToMergePos(barrelMoveTime, stagePos, arrived);
    else
        arrived();
    // The count goes up here, ahead of the tornado, growth and podium waits that lead to
    // MakeOffer, so the offer for the fifth creation is worked out with 5, not 4.
    ValuesData& values = SLS::Data().ValuesData;
    values.charactersCreateCount.SetValue(values.charactersCreateCount.Value() + 1);
    values.Save();
}

// Builds fresh battle stats from lastData at each call, so the replay's reveal shows the changed
// rarity. It must therefore run after ChangeRarity.
void CharacterPreviewController::ShowRarity() {
    MergeSceneUIController* buttons = MergeSceneUIController::Instance();
    if (!buttons || !buttons->rarityUI || !lastData) return;
    auto stats = std::make_shared<BattleCharacterData>();
    stats->Init(*lastData);
    buttons->rarityUI->Show(stats);
}

void CharacterPreviewController::ShowTornado() {
    if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(characterShowShakePreset);
    if (BarrelEffectsController* effects = Effects()) effects->TornadoShow(RarityColor());
    engine::Ref<CharacterPreviewController> self(this);
    // The model is made shortly before the full tornado time has passed: with tornadoShowTime at
    // 3.0 this is after 2.7 seconds.
    CoroutineTemplate::WaitAndDoCoroutine(this, tornadoShowTime * 0.9f, [self] {
        if (self) self->SetupCharacter();
    });
    ShowRarity();
}

void CharacterPreviewController::SetupCharacter() {
    engine::GameObject* made = engine::Instantiate(mergeCharacterPrefab, spawnPos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), mergeCharacterPos.Get());
    character = made ? made->GetComponent<MergeCharacter>() : nullptr;
    if (MergeCharacter* shown = character.Get()) {
        shown->Setup(lastData);
        // A tenth of full size is where the growth starts; ScaleCharacter brings it up to 1. The
        // size is set before the waits, so the model stays small until the tornado has been told
        // to hide.
        shown->transform()->SetLocalScale(glm::vec3(0.1f));
        shown->transform()->SetLocalPosition(glm::vec3(0.0f));
        shown->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        shown->SetAnimations(Animations::Idle);
        StartRoutine(ScaleCharacter());
    }
    // The barrel is emptied even when no model could be made.
    if (SelectedObjectHolder* holder = selectedObjectHolder.Get()) holder->ClearItems();
}

// The growth out of the tornado (the waits on game time, so a script replays it frame for frame).
engine::Routine CharacterPreviewController::ScaleCharacter() {
    // The waits are cut down to whole milliseconds. A tornadoShowTime of 3.0 gives 1.5 and then
    // 1.0 seconds; 2.5 gives 1.25 and then 0.833.
    co_await engine::WaitForSeconds(std::floor(tornadoShowTime * 0.5 * 1000.0) / 1000.0);
    if (BarrelEffectsController* effects = Effects()) effects->TornadoHide();
    co_await engine::WaitForSeconds(std::floor(tornadoShowTime / 3.0 * 1000.0) / 1000.0);
    // Read after the waits, because DestroyCurCharacter may have emptied it meanwhile; the growth
    // and all that follows it are then dropped.
    MergeCharacter* shown = character.Get();
    if (!shown) co_return;
    engine::Ref<AnimationHeightFix> fixer(shown->gameObject()->GetComponentInChildren<AnimationHeightFix>());
    engine::Ref<CharacterPreviewController> self(this);
    // The height is corrected on each tween update because the per-frame FixHeight routine is not
    // started for a new character until Grown.
    engine::DOScale(shown->transform(), 1.0f, scaleTime)
        .SetEase(engine::Ease::OutBounce)
        .OnUpdate([fixer] {
            if (fixer) fixer->Fix();
        })
        .OnComplete([self] {
            if (self) self->Grown();
        });
}

void CharacterPreviewController::Grown() {
    if (platform::Haptics* haptics = platform::Current().haptics)
        haptics->Vibrate(characterShowTapticPreset.seconds, characterShowTapticPreset.strength);
    if (MergeCharacter* shown = character.Get()) shown->SetAnimations(Animations::Rage);
    ShelfServices::PlaySound(SoundController::SoundKey::OnCharacterCreateJingle);
    // Stopping the previous routine first keeps a single height fixer running, and the stored
    // handle lets DestroyCurCharacter stop it.
    if (fixHeightRoutine) StopRoutine(fixHeightRoutine);
    fixHeightRoutine = StartRoutine(FixHeight());
    StartRoutine(ShowPodium());
    OnCharacterCreated.Invoke();
}

// Corrects the model's height once a frame and ends by itself when character becomes empty. The
// fixer is looked up anew each frame, so a model without one merely passes the frame.
engine::Routine CharacterPreviewController::FixHeight() {
    while (true) {
        MergeCharacter* shown = character.Get();
        if (!shown) co_return;
        if (AnimationHeightFix* fixer = shown->gameObject()->GetComponentInChildren<AnimationHeightFix>()) fixer->Fix();
        co_await engine::NextFrame();
    }
}

void CharacterPreviewController::PlaySpawnedParticles(bool play) {
    for (auto& [rarity, systems] : onSpawnedParticles) {
        // Playing is limited to the presented rarity, while stopping goes through every rarity, so
        // effects started before a rarity change are stopped too.
        if (play && (!lastData || rarity != lastData->rarity.rarity)) continue;
        for (const auto& particles : systems) {
            if (!particles) continue;
            if (play)
                particles->Play();
            else
                particles->Stop();
        }
    }
}

engine::Routine CharacterPreviewController::ShowPodium() {
    PodiumStage* podium = stage.Get();
    // Without a stage there is nothing to wait for, so the offer comes straight away and the spawn
    // particles are not played.
    if (!podium) {
        MakeOffer();
        co_return;
    }
    ShelfServices::PlaySound(SoundController::SoundKey::OnMergeCharacterRage);
    podium->OpenDoors();
    // The podium begins to rise when the doors are half way through their time, and the doors are
    // told to close after the full rise time.
    co_await engine::WaitForSeconds(podium->doorMoveTime * 0.5);
    if (BarrelEffectsController* effects = Effects()) effects->StartDisolve(-1.0f);
    podium->RaisePodium(RarityColor());
    co_await engine::WaitForSeconds(podium->podiumMoveTime);
    podium->CloseDoors();
    MakeOffer();
    // The model becomes a child of the podium after the rise wait and before the hover starts, so
    // from then on it follows the podium's transform.
    if (MergeCharacter* shown = character.Get())
        if (podium->podium) shown->transform()->SetParent(podium->podium.Get(), true);
    podium->StartHover();
    PlaySpawnedParticles(true);
}

// --- the offers

CharacterPreviewController::Offer CharacterPreviewController::OfferFor(int createCount, int rerollEvery, int upgradeEvery, RarityEnum rarity) {
    // An interval of -1 switches that offer off, and a reroll wins when both are due. With
    // rerollEvery 3 and upgradeEvery 2, creation 6 gives a reroll; creation 4 gives an upgrade if
    // the rarity is Uncommon or below, otherwise nothing; creation 5 gives nothing.
    if (rerollEvery != -1 && MultipleOf(createCount, rerollEvery)) return Offer::Reroll;
    if (upgradeEvery == -1) return Offer::None;
    if (MultipleOf(createCount, upgradeEvery) && static_cast<int>(rarity) <= static_cast<int>(RarityEnum::Uncommon)) return Offer::Upgrade;
    return Offer::None;
}

void CharacterPreviewController::MakeOffer() {
    const RemoteConfigData& remote = *RemoteConfigData::Instance();
    const Offer offer = OfferFor(SLS::Data().ValuesData.charactersCreateCount.Value(), remote.showRerollRarityEveryCharaterCreated,
                                 remote.showUpgradeRarityEveryCharaterCreated, lastData ? lastData->rarity.rarity : RarityEnum::Common);
    MergeSceneUIController* buttons = MergeSceneUIController::Instance();
    // Without the scene's buttons no offer counts as open, and the reroll, upgrade and cancel
    // calls then return at once.
    isOfferOpen = offer != Offer::None && buttons;
    if (offer == Offer::Reroll && buttons)
        buttons->ShowRerollRarity();
    else if (offer == Offer::Upgrade && buttons)
        buttons->ShowUpgradeRarity(static_cast<RarityEnum>(static_cast<int>(lastData->rarity.rarity) + 1));
    else
        ShowCreateMoreButton();
    StartRoutine(RotateCharacter());
}

engine::Routine CharacterPreviewController::RotateCharacter() {
    // Keeps its own reference, so the model can still be turned after DestroyCurCharacter empties
    // character; the loop ends when the object itself is gone. The drag is scaled by frame time,
    // which makes the turning speed independent of the frame rate.
    const engine::Ref<MergeCharacter> turned = character;
    while (MergeCharacter* shown = turned.Get()) {
        const InputSystem* input = InputSystem::Instance();
        const float drag = input ? input->Horizontal() : 0.0f;
        shown->transform()->Rotate(glm::vec3(0.0f, drag * engine::Time::deltaTime() * characterRotateSpeed, 0.0f));
        co_await engine::NextFrame();
    }
}

void CharacterPreviewController::ShowCreateMoreButton() {
    MergeSceneUIController* buttons = MergeSceneUIController::Instance();
    if (!buttons) return;
    const SaveLoadData& data = SLS::Data();
    // Battle and arena need at least one character, whether stored or already selected.
    const bool owned = !data.CharactersData.characters.empty() || !data.InventoryData.selectedCharacters.empty();
    buttons->ToBattleButtonActive(owned);
    buttons->ToArenaButtonActive(owned);
    buttons->CreateMoreButtonActive(true);
}

void CharacterPreviewController::CancelRerollRarity() {
    // Refusing counts once: a second call, or one after an accepted offer, does nothing.
    if (!isOfferOpen) return;
    isOfferOpen = false;
    ShowCreateMoreButton();
}

void CharacterPreviewController::CancellUppgradeRarity() { CancelRerollRarity(); }

// The presented record's rarity changes and is saved at once, in place of the old record: a quit
// afterwards keeps the new rarity, and once. A character that becomes Mystical gets what a new
// Mystical one gets (its element, the starting experience), and the mythic tab is checked again.
void CharacterPreviewController::ChangeRarity(const RarityData::RarityColorValue& rarity, ElementData::ElementType element) {
    // The last saved entry is taken out, so the presented record must be the last one when this is
    // called. lastData is changed in place, and whoever shares that pointer, such as the model set
    // up with it, refers to the changed record.
    auto& characters = SLS::Data().CharactersData.characters;
    if (!characters.empty()) characters.pop_back();  // the presented one
    lastData->rarity = rarity;
    lastData->mythicalAddData.element = element;
    if (CharacterGenerator* generator = CharacterGenerator::Instance())
        generator->SaveCharacter(*lastData);
    else
        SLS::Data().CharactersData.Save();
    if (MergeSceneController* merge = MergeSceneController::Instance()) merge->CheckToShowMythicUpgradeButton();
}

void CharacterPreviewController::RerollRarity() {
    if (!isOfferOpen || !lastData) return;
    // Closing the offer before anything else makes a repeated call return at the guard above.
    isOfferOpen = false;
    ShelfServices::PlaySound(SoundController::SoundKey::OnCreateButtonClick);
    MergeSceneController* merge = MergeSceneController::Instance();
    std::shared_ptr<MergeCharacterData> drawn = merge ? merge->GenerateCharacter() : nullptr;
    if (!drawn) return;
    // the drawn record goes; only its rarity (and a Mystical one's element) stays
    auto& characters = SLS::Data().CharactersData.characters;
    // Two entries are removed in all: the drawn one here and the presented one in ChangeRarity. A
    // saved list of A, P, D becomes A, P here, then A, and P is saved again with D's rarity.
    if (!characters.empty()) characters.pop_back();
    ChangeRarity(drawn->rarity, drawn->mythicalAddData.element);
    StartReplay();
}

void CharacterPreviewController::UpRarity() {
    if (!isOfferOpen || !lastData) return;
    isOfferOpen = false;
    ShelfServices::PlaySound(SoundController::SoundKey::OnCreateButtonClick);
    const auto next = static_cast<RarityEnum>(static_cast<int>(lastData->rarity.rarity) + 1);
    const RarityData& rarities = DataHolder::Instance()->rarityData;
    RarityData::RarityColorValue up;  // none for the next value: Common, transparent
    if (rarities.PositionOf(next) >= 0) up = rarities.GetRarity(next);
    // The element is passed back unchanged; unlike a reroll, an upgrade draws no new record to
    // take one from.
    ChangeRarity(up, lastData->mythicalAddData.element);
    StartReplay();
}

void CharacterPreviewController::StartReplay() {
    // From here WhenIdle queues its actions until RarityReplayEnd finishes.
    isReplaying = true;
    ShowRarity();
    MergeCharacter* shown = character.Get();
    if (shown) {
        // The size must be noted before the shrink begins, since RarityReplayEnd grows the model
        // back to it.
        startCharacterScale = shown->transform()->localScale();
        engine::DOScale(shown->transform(), 0.1f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    if (BarrelEffectsController* effects = Effects()) effects->TornadoShow(RarityColor());
    engine::Ref<CharacterPreviewController> self(this);
    CoroutineTemplate::WaitAndDoCoroutine(this, tornadoShowTime * 0.9f, [self] {
        if (self) self->StartRoutine(self->RarityReplayEnd());
    });
}

engine::Routine CharacterPreviewController::RarityReplayEnd() {
    // These waits drop the fraction of a second, unlike those in ScaleCharacter: a tornadoShowTime
    // of 3.0 gives 1 second here and 1 second below.
    co_await engine::WaitForSeconds(Floored(tornadoShowTime * 0.5));
    ShelfServices::PlaySound(SoundController::SoundKey::OnCharacterCreateJingle);
    if (BarrelEffectsController* effects = Effects()) effects->TornadoHide();
    co_await engine::WaitForSeconds(Floored(tornadoShowTime / 3.0));
    MergeCharacter* shown = character.Get();
    if (!shown) {
        isReplaying = false;
        co_return;
    }
    // The podium's particles take the new rarity's colour but keep their own opacity.
    if (PodiumStage* podium = stage.Get())
        for (const auto& particles : podium->podiumParticles)
            if (particles) particles->startColor = engine::Color(RarityColor().r, RarityColor().g, RarityColor().b, particles->startColor.a);
    engine::Ref<AnimationHeightFix> fixer(shown->gameObject()->GetComponentInChildren<AnimationHeightFix>());
    engine::Ref<CharacterPreviewController> self(this);
    engine::DOScale(shown->transform(), startCharacterScale, scaleTime)
        .SetEase(engine::Ease::OutBounce)
        .OnUpdate([fixer] {
            if (fixer) fixer->Fix();
        })
        .OnComplete([self] {
            if (!self) return;
            self->PlaySpawnedParticles(true);
            if (platform::Haptics* haptics = platform::Current().haptics)
                haptics->Vibrate(self->characterShowTapticPreset.seconds, self->characterShowTapticPreset.strength);
            if (MergeCharacter* grown = self->character.Get()) grown->SetAnimations(Animations::Rage);
            if (self->fixHeightRoutine) self->StopRoutine(self->fixHeightRoutine);
            self->fixHeightRoutine = self->StartRoutine(self->FixHeight());
            // The replay goes to the create-more button and not back to MakeOffer, so one creation
            // gets at most one offer. The turning routine started by MakeOffer still follows the
            // same model.
            self->ShowCreateMoreButton();
            self->isReplaying = false;
            // The queue is moved out before it runs, and isReplaying is already false. An action
            // that calls WhenIdle therefore runs its own action directly, and one that starts
            // another replay can queue more without disturbing this loop.
            auto waiting = std::move(self->afterReplay_);
            self->afterReplay_.clear();
            for (auto& action : waiting) action();
        });
}

void CharacterPreviewController::WhenIdle(std::function<void()> action) {
    if (isReplaying)
        afterReplay_.push_back(std::move(action));
    else
        action();
}

// --- the end

void CharacterPreviewController::DestroyCurCharacter() {
    PlaySpawnedParticles(false);
    if (fixHeightRoutine) StopRoutine(fixHeightRoutine);
    fixHeightRoutine = {};
    isOfferOpen = false;
    // The podium is lowered even when there is no model to send off.
    StartRoutine(HidePodium());
    MergeCharacter* shown = character.Get();
    // Emptying character lets FixHeight and the waiting show steps drop out; the model itself
    // lives on through the flying reference below.
    character.reset();
    if (!shown) return;
    engine::Ref<engine::GameObject> flying(shown->gameObject());
    const float doorTime = stage ? stage->doorMoveTime : 0.0f;
    // The delay equals HidePodium's wait before lowering, and the model is then detached so that
    // it does not stay tied to the podium. It rises 3 units in half a second and is destroyed.
    CoroutineTemplate::WaitAndDoCoroutine(this, doorTime, [flying] {
        engine::GameObject* go = flying.Get();
        if (!go) return;
        go->transform()->SetParent(nullptr, true);
        for (engine::MeshRenderer* renderer : go->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            const auto materials = renderer->sharedMaterials();
            // Renderers with several materials keep only the first for the flight.
            if (materials.size() > 1) renderer->SetSharedMaterials({materials.front()});
        }
        engine::DOMove(go->transform(), go->transform()->position() + glm::vec3(0.0f, 3.0f, 0.0f), 0.5f).OnComplete([flying] {
            if (flying) engine::Destroy(flying.Get());
        });
    });
}

engine::Routine CharacterPreviewController::HidePodium() {
    PodiumStage* podium = stage.Get();
    if (!podium) co_return;
    podium->StopHover();
    podium->OpenDoors();
    // Unlike the raising, the lowering waits for the full door time; the doors are then told to
    // close half way through the descent.
    co_await engine::WaitForSeconds(podium->doorMoveTime);
    podium->LowerPodium();
    co_await engine::WaitForSeconds(podium->podiumMoveTime * 0.5);
    podium->CloseDoors();
    if (BarrelEffectsController* effects = Effects()) effects->EndDisolve(-1.0f);
}
