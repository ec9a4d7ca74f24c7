/*
 * Runs the feeding of a mythic character on a podium, from its choice to the saved result.
 * Choosing one sets workData and starts experience_ at its stored experience; each character
 * dropped on the barrel then raises experience_ as a preview and joins two parallel lists, the
 * models and their records. StartUpgradeCharacter hands these to UpgradeRoutine, which plays the
 * eating and then calls ApplyUpgrade, where the save changes. Until then CancelUpgrade can go back
 * to the stored experience. running_ is set for the whole run and turns away new choices, drops,
 * cancelling and finishing.
 */
#include "merge/MythicalUpgradeController.h"

#include <algorithm>

#include "battle/Taptic.h"
#include "characters/AnimationHeightFix.h"
#include "characters/Animations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/store/StoreInterface.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/DataHolder.h"
#include "foundation/InputSystem.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "merge/MergeSceneController.h"
#include "merge/MergeSceneUIController.h"
#include "merge/MythicUpgradeButtons.h"

namespace {

MythicLevelsData& Levels() { return DataHolder::Instance()->mythicLevelsData; }
MythicUpgradeButtons* Buttons() { return MythicUpgradeButtons::Instance(); }
MergeSceneController* Merge() { return MergeSceneController::Instance(); }

// the battle and arena buttons make way for the upgrade's own
void BattleButtonsActive(bool isActive) {
    MergeSceneUIController* screen = MergeSceneUIController::Instance();
    if (!screen) return;
    screen->ToBattleButtonActive(isActive);
    screen->ToArenaButtonActive(isActive);
}

// Accepts null, so the result of an Instantiate can be passed straight in.
void Colour(engine::GameObject* effect, const engine::Color& color) {
    if (!effect) return;
    for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) particles->startColor = color;
}

// Shrinks the model away and destroys it.
void ShrinkAndDestroy(engine::Transform* model, float time, engine::Ease ease) {
    // Something else may destroy the model before the tween ends, so the callback holds a Ref and
    // tests it instead of keeping the raw pointer.
    engine::Ref<engine::Transform> gone(model);
    engine::DOScale(model, 0.0f, time).SetEase(ease).OnComplete([gone] {
        if (gone) engine::Destroy(gone->gameObject());
    });
}

}  // namespace

void MythicalUpgradeController::Start() {
    camera = engine::Camera::main();
    CreateFlyPath();
    // The handler lives in the shelf's event, outside this object, so it reaches the controller
    // through a Ref; OnDestroy removes it by the token kept here.
    engine::Ref<MythicalUpgradeController> self(this);
    if (charactersInventory)
        dropToken_ = charactersInventory->OnItemDrop.Add([self](CharacterInventoryCell* cell, glm::vec3 pos, bool isMousePos) {
            if (self) self->CharactersInventory_OnItemDrop(cell, pos, isMousePos);
        });
}

void MythicalUpgradeController::OnDestroy() {
    if (charactersInventory) charactersInventory->OnItemDrop.Remove(dropToken_);
}

// --- the podium

void MythicalUpgradeController::ShowPodium(std::function<void()> callback) {
    StartRoutine(ShowPodiumRoutine(std::move(callback)));
}

// The podium starts to rise when half the door time has passed. With doorMoveTime 1 and
// podiumMoveTime 2, it rises at 0.5 s, and at 2.5 s the doors close, the callback runs and the
// hover begins. Without a stage the routine ends at once and the callback is not called.
engine::Routine MythicalUpgradeController::ShowPodiumRoutine(std::function<void()> callback) {
    PodiumStage* stage = podiumStage.Get();
    if (!stage) co_return;
    if (BarrelEffectsController* barrel = BarrelEffects()) barrel->isMythicMode = true;
    stage->OpenDoors();
    co_await engine::WaitForSeconds(stage->doorMoveTime * 0.5f);
    if (BarrelEffectsController* barrel = BarrelEffects()) barrel->StartDisolve(stage->podiumMoveTime);
    stage->RaisePodium(engine::Color::white);
    // the podium's glow waits for the character
    stage->SetGlow(engine::Color::white, false);
    co_await engine::WaitForSeconds(stage->podiumMoveTime);
    // The stage can be destroyed during a wait, and the raw pointer would not show it, so the Ref
    // is asked again before the pointer is used.
    if (!podiumStage) co_return;
    stage->CloseDoors();
    if (callback) callback();
    stage->StartHover();
}

void MythicalUpgradeController::HidePodium(std::function<void()> callback, bool isShowBarrel) {
    StartRoutine(HidePodiumRoutine(std::move(callback), isShowBarrel));
}

// Unlike the showing, this waits the full door time before the podium moves, and closes the doors
// halfway through podiumMoveTime. With doorMoveTime 1 and podiumMoveTime 2, the podium starts down
// at 1 s and the callback runs at 2 s. The hover is stopped first so that it does not work against
// the descent.
engine::Routine MythicalUpgradeController::HidePodiumRoutine(std::function<void()> callback, bool isShowBarrel) {
    PodiumStage* stage = podiumStage.Get();
    if (!stage) co_return;
    stage->StopHover();
    stage->OpenDoors();
    co_await engine::WaitForSeconds(stage->doorMoveTime);
    if (!podiumStage) co_return;
    stage->LowerPodium();
    co_await engine::WaitForSeconds(stage->podiumMoveTime * 0.5f);
    if (!podiumStage) co_return;
    stage->CloseDoors();
    if (BarrelEffectsController* barrel = BarrelEffects()) {
        barrel->isMythicMode = false;
        // The mythic mode ends in either case; the barrel's own return is played only when the
        // caller asks for it.
        if (isShowBarrel) barrel->EndDisolve(stage->podiumMoveTime);
    }
    if (callback) callback();
}

// --- the podium character

void MythicalUpgradeController::OnAddMythicCharacterButtonClick(MythicCharacterInventoryCell* cell) {
    if (!cell || !cell->mythicData || running_) return;
    workData = cell->mythicData;
    workData->Calculate();
    newCharacterPowerXP = workData->mythicalAddData.xp;
    // The starting point of the preview: every later Feed adds to this, and CancelUpgrade rebuilds
    // it from the same stored value.
    experience_ = MythicExperience::Of(Levels(), newCharacterPowerXP);
    SetCharacter(workData);

    if (MergeSceneController* merge = Merge()) {
        merge->HideMythicalCharactersInventory();
        merge->ShowCharactersInventory();
        if (merge->changeInventory) merge->changeInventory->Hide();
        merge->isMythicMode = true;
    }
    BattleButtonsActive(false);
    if (mythicUpgradeUI) mythicUpgradeUI->Setup(workData, true);
    cell->isFixLocalPos = false;
    if (engine::Transform* model = cell->ModelTransform()) ShrinkAndDestroy(model, 0.5f, engine::Ease::OutQuad);
    if (leagueScreen) leagueScreen->Hide();
    Taptic::Play(Taptic::Kind::Success);
}

// Replaces the podium's model. The old one is sent off first, even if the new one cannot be made.
// The new one starts at a tenth of its size, spinning a full turn each 0.1 s; after 0.2 s, about
// two turns, it takes one second to grow to full size and settle at 180 degrees. Only then do the
// Rage animation, the player's turning and the glow begin.
void MythicalUpgradeController::SetCharacter(std::shared_ptr<MythicCharacterData> data) {
    HideCharacter();
    if (!characterPrefab || !characterSpawnPos) return;
    engine::GameObject* go = engine::Instantiate(characterPrefab, characterSpawnPos.Get());
    auto* character = go ? go->GetComponent<MythicCharacterController>() : nullptr;
    if (!character) return;
    workCharacter = character;
    character->Setup(data);
    character->SetAnimations(Animations::Idle);
    fixHeightRoutine = StartRoutine(FixHeight(workCharacter));

    engine::Transform* t = character->transform();
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalScale(glm::vec3(0.1f));
    engine::DOLocalRotate(t, {0.0f, 360.0f, 0.0f}, 0.1f).SetRelative().SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::Linear);

    engine::Ref<MythicalUpgradeController> self(this);
    // The delayed steps keep their own Ref to this model, because workCharacter may be empty or
    // point to another one by the time they run.
    engine::Ref<MythicCharacterController> shown = workCharacter;
    const engine::Color rarityColor = data->rarity.color;
    CoroutineTemplate::WaitAndDoCoroutine(this, 0.2f, [self, shown, rarityColor] {
        if (!self || !shown) return;
        engine::Transform* turned = shown->transform();
        // The spin loops without end, so it has to be killed before the turn to 180 degrees can
        // take hold.
        engine::DOKill(turned);
        engine::DOScale(turned, 1.0f, 1.0f);
        engine::DOLocalRotate(turned, {0.0f, 180.0f, 0.0f}, 1.0f).SetEase(engine::Ease::OutBack).OnComplete([self, shown, rarityColor] {
            if (!self || !shown) return;
            shown->SetAnimations(Animations::Rage);
            // The old handle is stopped before it is overwritten; otherwise its routine would run
            // on with nothing left to stop it by, and two would turn the model.
            self->StopRoutine(self->rotateCharacterRoutine);
            self->rotateCharacterRoutine = self->StartRoutine(self->RotateCharacter(shown));
            if (PodiumStage* stage = self->podiumStage.Get()) stage->SetGlow(rarityColor, true);
        });
    });
}

// Corrects the height once a frame, since the playing animation can change it each frame. Ends
// when the model is destroyed or when HideCharacter stops it.
engine::Routine MythicalUpgradeController::FixHeight(engine::Ref<MythicCharacterController> character) {
    while (character) {
        if (auto* fix = character->gameObject()->GetComponent<AnimationHeightFix>()) fix->Fix();
        co_await engine::NextFrame();
    }
}

// Turns the model by the pointer's horizontal movement while it is held down. With Horizontal at
// 0.5, a frame of 0.02 s and a speed of 100, the turn about Y is 0.5 * 0.02 * 100 = 1 degree in
// that frame.
engine::Routine MythicalUpgradeController::RotateCharacter(engine::Ref<MythicCharacterController> character) {
    while (character) {
        const engine::Input* input = engine::Input::Current();
        const InputSystem* pointer = InputSystem::Instance();
        if (input && pointer && input->GetPointer()) {
            const engine::Camera* view = camera ? camera.Get() : engine::Camera::main();
            // A drag that lies over the shelf belongs to the shelf and must not turn the model
            // too. Without a camera or a catcher the test is false and the drag turns the model.
            const bool overShelf = view && mythicInvRayCatcher &&
                                   mythicInvRayCatcher->Raycast(engine::Physics::ScreenRay(*view, glm::vec2(input->pointerPosition()))).has_value();
            if (!overShelf)
                character->transform()->Rotate({0.0f, pointer->Horizontal() * engine::Time::deltaTime() * characterRotateSpeed, 0.0f});
        }
        co_await engine::NextFrame();
    }
}

// Both routines are stopped and workCharacter is emptied before the exit starts, so SetCharacter
// can fill the fields at once while the old model is still rising. That model climbs 10 units in
// one second and is destroyed by its own callback.
void MythicalUpgradeController::HideCharacter() {
    StopRoutine(fixHeightRoutine);
    StopRoutine(rotateCharacterRoutine);
    fixHeightRoutine = {};
    rotateCharacterRoutine = {};
    MythicCharacterController* character = workCharacter.Get();
    workCharacter.reset();
    if (!character) return;
    engine::Transform* t = character->transform();
    // Ends the tweens still running on the model, the endless entry spin among them, so that the
    // lift is the only one left.
    engine::DOKill(t);
    engine::Ref<engine::Transform> gone(t);
    engine::DOMoveY(t, t->position().y + 10.0f, 1.0f).OnComplete([gone] {
        if (gone) engine::Destroy(gone->gameObject());
    });
}

// --- feeding

bool MythicalUpgradeController::IsOverBarrel(const glm::vec3& position, bool isMousePos) const {
    const engine::Camera* view = camera ? camera.Get() : engine::Camera::main();
    engine::Collider* catcher = selectedObject ? selectedObject->rayCatcher.Get() : nullptr;
    if (!view || !catcher) return false;
    // A mouse position is already in screen space; a world position is projected first, so both
    // kinds end up as the same ray test.
    const glm::vec2 screen = isMousePos ? glm::vec2(position) : glm::vec2(view->WorldToScreenPoint(position));
    const auto hit = catcher->Raycast(engine::Physics::ScreenRay(*view, screen));
    // Hitting the catcher is not enough: the collider must also sit under a SelectedObjectHolder.
    return hit && hit->collider && hit->collider->gameObject()->GetComponentInParent<SelectedObjectHolder>();
}

// Outside the mythic mode the drop is left alone entirely. Within it, every refusal hands the held
// items back to the shelf, and an accepted drop takes the model from its cell and feeds it.
void MythicalUpgradeController::CharactersInventory_OnItemDrop(CharacterInventoryCell* cell, glm::vec3 position, bool isMousePos) {
    MergeSceneController* merge = Merge();
    if (!merge || !merge->isMythicMode || !charactersInventory) return;
    CharactersInventoryController& shelf = *charactersInventory;
    MergeCharacter* model = cell ? cell->Item() : nullptr;
    if (!model || !workData || running_ || !IsOverBarrel(position, isMousePos)) {
        shelf.MoveCathedItemsBack();
        return;
    }
    // a character at the top level has nothing to gain: the food stays in the collection
    if (MythicExperience::IsTopLevel(Levels(), experience_.newLevel)) {
        // newLevel is the previewed level, with the food already given counted in. A character
        // below the top is therefore refused more food as soon as what it has been fed would bring
        // it there.
        shelf.MoveCathedItemsBack();
        if (mythicUpgradeUI) mythicUpgradeUI->ShowTopLevel();
        return;
    }
    cell->isFixLocalPos = false;
    cell->isFixHeight = false;
    engine::DOKill(model->transform());
    // The model leaves the cell's hierarchy before the shelf clears its held items and reloads the
    // cell, since from here on it belongs to the feeding.
    model->transform()->SetParent(transform(), true);
    shelf.ClearCathedItems();
    if (SoundController* sound = SoundController::Instance())
        sound->PlaySingleSound(engine::Random::Range(0, 2) == 0 ? SoundController::SoundKey::OnItemDrop1 : SoundController::SoundKey::OnItemDrop2);
    AddUpgradeItem(model, cell->itemData);
    shelf.Reload(cell);
}

// Adds one character to the preview and sends its model to circle the barrel. The save is not
// touched here; the record is only kept for ApplyUpgrade.
void MythicalUpgradeController::AddUpgradeItem(MergeCharacter* model, std::shared_ptr<MergeCharacterData> record) {
    const engine::Color rarityColor = record->rarity.color;
    if (onTapToItemFX) {
        engine::GameObject* burst = engine::Instantiate(onTapToItemFX, model->transform()->position() + glm::vec3(0.0f, 0.1f, 0.0f),
                                                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Colour(burst, rarityColor);
        engine::Ref<engine::GameObject> spent(burst);
        CoroutineTemplate::WaitAndDoCoroutine(this, 2.0f, [spent] {
            if (spent) engine::Destroy(spent.Get());
        });
    }
    BattleCharacterData stats;
    stats.Init(*record);
    const float old = newCharacterPowerXP;
    // The food's full calculated power is the amount of experience it gives.
    experience_.Feed(Levels(), static_cast<float>(stats.FullCalculatePower()));
    newCharacterPowerXP = experience_.newXP;
    if (mythicUpgradeUI) mythicUpgradeUI->UpdateValues(old, newCharacterPowerXP);

    // Both lists grow together, and before the early return below, so a model with no point to fly
    // to still counts as fed.
    selectedItemsToUpgrade.emplace_back(model);
    // The record is moved from here, so the stats and the colour had to be read from it above.
    selectedRecords_.push_back(std::move(record));
    CheckToShowUpgradeButton();
    for (engine::Rigidbody* body : model->gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) {
        // The tweens set the position from now on; gravity and the physics would pull the body off
        // the path.
        body->SetKinematic(true);
        body->SetUseGravity(false);
    }

    if (flyItemsMovePoint.empty() || !flyItemsMovePoint.front()) return;
    engine::Ref<MythicalUpgradeController> self(this);
    engine::Ref<MergeCharacter> flying(model);
    engine::DOMove(model->transform(), flyItemsMovePoint.front()->position(), 0.6f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, flying, rarityColor] {
            if (!self || !flying) return;
            engine::Transform* t = flying->transform();
            if (self->trailFX) {
                engine::GameObject* trail = engine::Instantiate(self->trailFX, t);
                if (trail) trail->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
                Colour(trail, rarityColor);
            }
            // The path is read again on arrival, so the lap follows where the points are now and
            // not where they were at the start.
            self->CreateFlyPath();
            // A lap time drawn for each model keeps them from circling in step.
            const float lap = engine::Random::Range(self->characterFlyTime.x, self->characterFlyTime.y);
            // The lap and the turn below have no end of their own: they stop when UpgradeRoutine
            // or ShrinkFedCharacters kills them, or when the model is destroyed.
            engine::DOPath(t, self->movePath, lap).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
            const glm::vec3 turn{static_cast<float>(engine::Random::Range(0, 360)), static_cast<float>(engine::Random::Range(0, 360)),
                                 static_cast<float>(engine::Random::Range(0, 360))};
            engine::DOLocalRotate(t, turn, 10.0f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
        });
}

// With nothing fed, both buttons go. While the tutorial is not complete, one or two fed characters
// leave the buttons as they are, and the third shows both; afterwards the first is enough.
void MythicalUpgradeController::CheckToShowUpgradeButton() {
    MythicUpgradeButtons* buttons = Buttons();
    if (!buttons) return;
    const std::size_t fed = selectedItemsToUpgrade.size();
    if (fed == 0) {
        buttons->UpgradeMythicCharacterButtonActive(false);
        buttons->UndoMythicUpgradeButtonActive(false);
        return;
    }
    // before the first upgrade ever applied, the player learns it with three characters
    if (SLS::Data().FTUEData.isMythicUpgradeTutorialComplete.Value() || fed >= 3) {
        buttons->UpgradeMythicCharacterButtonActive(true);
        buttons->UndoMythicUpgradeButtonActive(true);
    }
}

// Empty points are skipped and the others keep their order, so the path can be shorter than the
// list of points.
void MythicalUpgradeController::CreateFlyPath() {
    movePath.clear();
    for (const auto& point : flyItemsMovePoint)
        if (point) movePath.push_back(point->position());
}

// --- the upgrade

void MythicalUpgradeController::StartUpgradeCharacter() {
    // The check for an empty list also guards UpgradeRoutine, which divides the eating time by the
    // number fed.
    if (running_ || !workData || selectedItemsToUpgrade.empty()) return;
    if (MythicUpgradeButtons* buttons = Buttons()) {
        buttons->UpgradeMythicCharacterButtonActive(false);
        buttons->UndoMythicUpgradeButtonActive(false);
        buttons->BackMythicUpgradeButtonActive(false);
    }
    if (MergeSceneController* merge = Merge()) merge->HideCharactersInventory();
    running_ = true;
    // The records and the experience are copied into the run, so ApplyUpgrade works with what was
    // fed at this moment, whatever happens to the members during the waits. The character itself
    // is shared, not copied.
    StartRoutine(UpgradeRoutine({workData, selectedRecords_, experience_}));
}

engine::Routine MythicalUpgradeController::UpgradeRoutine(PendingUpgrade pending) {
    const float eatingTime = MythicExperience::EatingTime(upgradeAnimationTime, pending.experience.Gained());
    if (mythicUpgradeUI) {
        mythicUpgradeUI->StartUpgradeAnimation(pending.experience.startLevel, pending.experience.newXP);
        mythicUpgradeUI->MoveToMergePos();
    }
    if (onUpgradeFX) onUpgradeFX->Play();
    // The player's turning stops for the run, since it would fight the turn to 180 degrees; it
    // starts again once the last character is eaten.
    StopRoutine(rotateCharacterRoutine);
    rotateCharacterRoutine = {};
    engine::Ref<MythicCharacterController> character = workCharacter;
    if (character) {
        engine::DOLocalRotate(character->transform(), {0.0f, 180.0f, 0.0f}, 1.0f).SetEase(engine::Ease::OutBack);
        character->SetAnimations(Animations::MythicMergeFlyStart);
    }
    // A copy, because the loops below are cut by waits during which ClearCharacters could empty
    // the member.
    const std::vector<engine::Ref<MergeCharacter>> fed = selectedItemsToUpgrade;
    // An eating time of 6 s with three fed gives each a turn of 2 s, so the meal lasts as long as
    // was computed for the whole gain. The pause before the first turn comes on top.
    const float perCharacter = eatingTime / static_cast<float>(fed.size());

    std::vector<engine::Ref<engine::Transform>> holders;
    for (const auto& model : fed) {
        if (!model || !characterFlyItemsParrent) {
            // An empty entry keeps holders[i] in step with fed[i].
            holders.emplace_back();
            continue;
        }
        engine::Transform* t = model->transform();
        // Ends the endless lap and turn, which would go on moving the model against its holder.
        engine::DOKill(t);
        engine::GameObject* holder = engine::GameObject::Create("FlyHolder", characterFlyItemsParrent.Get());
        const glm::vec3 around = characterFlyItemsParrent->position();
        // The holder stands on the parent's vertical axis at the model's own height, so spinning
        // it swings the model around that axis. With the parent at x 0, z 0 and the model at (2,
        // 1, 0), the holder is at (0, 1, 0) and the model circles at radius 2.
        holder->transform()->SetPosition({around.x, t->position().y, around.z});
        t->SetParent(holder->transform(), true);
        holders.emplace_back(holder->transform());
        StartRoutine(MoveFlyPointRoutine(holders.back()));
    }
    co_await engine::WaitForSeconds(preUpgradeAnimationTime);

    for (std::size_t i = 0; i < fed.size(); ++i) {
        if (fed[i] && characterFlyItemsParrent) {
            engine::Transform* t = fed[i]->transform();
            // The model has to leave the holder before the holder is destroyed, or it would be
            // destroyed with it.
            t->SetParent(characterFlyItemsParrent.Get(), true);
            if (holders[i]) engine::Destroy(holders[i]->gameObject());
            const glm::vec3 mouth = (character ? character->transform()->position() : t->position()) + glm::vec3(0.0f, 0.7f, 0.0f);
            engine::DOMove(t, mouth, 0.5f).SetEase(engine::Ease::InBack);
            // The shrink outlasts the 0.5 s flight and may outlast the model's turn. Its callback
            // destroys the model, so neither this loop nor ApplyUpgrade has to.
            ShrinkAndDestroy(t, 7.0f, engine::Ease::OutBack);
        }
        co_await engine::WaitForSeconds(perCharacter);
        Taptic::Play(Taptic::Kind::Light);
        if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(onItemEatShake);
        if (character) {
            engine::Ref<engine::Transform> eater(character->transform());
            // A gulp: the eater swells to 1.1 and back to 1, 0.4 s in all.
            engine::DOScale(eater.Get(), 1.1f, 0.2f).OnComplete([eater] {
                if (eater) engine::DOScale(eater.Get(), 1.0f, 0.2f);
            });
        }
    }

    if (mythicUpgradeUI) mythicUpgradeUI->MoveToMergeEndPos();
    if (character) {
        character->SetAnimations(Animations::MythicMergeFlyFinish);
        rotateCharacterRoutine = StartRoutine(RotateCharacter(character));
    }
    engine::Ref<MythicalUpgradeController> self(this);
    CoroutineTemplate::WaitAndDoCoroutine(this, 0.3f, [self] {
        if (!self) return;
        if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(self->onEndShake);
    });
    if (MythicUpgradeButtons* buttons = Buttons()) buttons->EndUpgradeMythicButtonActive(true);
    // From here to the reset of running_ there is no wait, so the end button shown just above
    // never meets a run still in progress.
    ApplyUpgrade(pending);
    if (onUpgradeFX) onUpgradeFX->Stop();
    if (onUpgradeEndFX) onUpgradeEndFX->Play();
    if (onUpgradeEnd1FX) onUpgradeEnd1FX->Play();
    running_ = false;
}

// Spins the holder and moves it up and down in laps of random length: a lap of 10 s takes 5 s up
// and 5 s down. A negative angle spins it the other way. The loop ends when UpgradeRoutine
// destroys the holder.
engine::Routine MythicalUpgradeController::MoveFlyPointRoutine(engine::Ref<engine::Transform> holder) {
    if (!holder) co_return;
    const glm::vec3 angles = holder->localEulerAngles();
    engine::DOLocalRotate(holder.Get(), {angles.x, static_cast<float>(engine::Random::Range(-360, 360)), angles.z},
                          engine::Random::Range(0.1f, 1.0f))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
    while (holder && holder->localScale().x > 0.0f) {
        const float lap = engine::Random::Range(5.0f, 15.0f);
        engine::Ref<engine::Transform> moved = holder;
        const float down = characterFlyItemsDownMovePoint ? characterFlyItemsDownMovePoint->position().y : holder->position().y;
        const float up = characterFlyItemsUpMovePoint ? characterFlyItemsUpMovePoint->position().y : holder->position().y;
        engine::DOMoveY(holder.Get(), up, lap * 0.5f).SetEase(engine::Ease::Linear).OnComplete([moved, down, lap] {
            if (moved) engine::DOMoveY(moved.Get(), down, lap * 0.5f).SetEase(engine::Ease::Linear);
        });
        co_await engine::WaitForSeconds(lap);
    }
}

// Makes the upgrade real: takes the fed characters out of the collection, raises the character,
// replaces its stored record and writes the save. The shelves load again only after that, so they
// show the new state.
void MythicalUpgradeController::ApplyUpgrade(const PendingUpgrade& pending) {
    FTUEData& tutorial = SLS::Data().FTUEData;
    tutorial.isMythicUpgradeTutorialComplete.SetValue(true);
    tutorial.isMythicUpgradeTutorialEnd.SetValue(true);
    MergeSceneController* merge = Merge();
    if (merge) merge->isMythicMode = false;
    if (charactersInventory)
        for (const auto& record : pending.fed) charactersInventory->RemoveItem(record.get());

    MythicCharacterData& character = *pending.character;
    const RarityData& rarities = DataHolder::Instance()->rarityData;
    // the stored record is the one that equals the character as it was, added stats and
    // experience included, so a twin of the same name and items keeps its own
    const CharacterSaveData before(character, rarities);
    // From here on the character differs from its stored record, which is why its old state was
    // captured just above.
    character.addStatsData = pending.experience.Applied(Levels(), character.addStatsData);
    character.mythicalAddData.xp = pending.experience.newXP;
    character.Calculate();

    CharactersData& stored = SLS::Data().CharactersData;
    // The added stats and experience are compared with the captured state, not with the character.
    // If the record holds 100 experience and the upgrade brings 140, the character already says
    // 140, and only the captured 100 finds the record.
    const auto same = std::find_if(stored.characters.begin(), stored.characters.end(), [&](const CharacterSaveData& entry) {
        return entry.Matches(character) && entry.addStatsData == before.addStatsData && entry.mythicalAddData == before.mythicalAddData;
    });
    // When no record equals the old state, the removal falls back on the character alone. Either
    // way the new record goes to the end of the list.
    if (same != stored.characters.end())
        stored.characters.erase(same);
    else
        stored.RemoveCharacter(character);
    stored.characters.emplace_back(character, rarities);
    stored.Save();
    // the fed characters' removal and the upgraded record reach the disk together, at once
    engine::Prefs().Save();

    selectedItemsToUpgrade.clear();
    selectedRecords_.clear();
    // The result becomes the new starting point, so food already eaten is not counted again.
    experience_ = MythicExperience::Of(Levels(), character.mythicalAddData.xp);
    newCharacterPowerXP = experience_.newXP;
    if (charactersInventory) charactersInventory->Load();
    if (merge && merge->mythicCharactersInventory) merge->mythicCharactersInventory->Load();
    engine::Log::Info("MythicUpgrade");
}

// --- leaving the upgrade

void MythicalUpgradeController::FinishUpgradeCharacter() {
    if (running_) return;
    if (MythicUpgradeButtons* buttons = Buttons()) buttons->EndUpgradeMythicButtonActive(false);
    engine::Ref<MythicalUpgradeController> self(this);
    // The callback runs only after the podium has started down, while the character's exit and the
    // panel's hiding below begin right away. Clear comes last there, when the inventory tabs are
    // already back.
    HidePodium(
        [self] {
            MergeSceneController* merge = Merge();
            if (merge) {
                merge->ShowItemsInventory();
                // the podium is down already: the items tab must not take it down again
                merge->isShowMythicInventory = false;
                if (ChangeInventoryType* tabs = merge->changeInventory.Get()) {
                    tabs->SelectItemsButton();
                    tabs->Show();
                }
                merge->isMythicMode = false;
            }
            if (self) self->Clear();
        },
        true);
    HideCharacter();
    if (mythicUpgradeUI) mythicUpgradeUI->Hide();
}

// The lists are emptied at once, though the models live on until their shrink ends. With
// stopTweens they stand still while shrinking; without it they keep circling as they vanish.
void MythicalUpgradeController::ShrinkFedCharacters(float time, bool stopTweens) {
    for (const auto& model : selectedItemsToUpgrade) {
        if (!model) continue;
        if (stopTweens) engine::DOKill(model->transform());
        ShrinkAndDestroy(model->transform(), time, stopTweens ? engine::Ease::OutQuad : engine::Ease::InBack);
    }
    selectedItemsToUpgrade.clear();
    selectedRecords_.clear();
}

void MythicalUpgradeController::CancelUpgrade() {
    if (running_) return;
    ShrinkFedCharacters(0.5f, false);
    if (!workData) return;
    // The preview never changed workData, so going back means reading it again: 100 stored and 140
    // previewed returns to 100. The panel is filled anew without being opened again.
    newCharacterPowerXP = workData->mythicalAddData.xp;
    experience_ = MythicExperience::Of(Levels(), newCharacterPowerXP);
    if (mythicUpgradeUI) mythicUpgradeUI->Setup(workData, false);
}

// Removes the fed models and dims the glow, but unlike CancelUpgrade leaves the experience and the
// panel alone.
void MythicalUpgradeController::ClearCharacters() {
    ShrinkFedCharacters(0.5f, false);
    if (PodiumStage* stage = podiumStage.Get()) stage->SetGlow(engine::Color::white, false);
}

// Gives up the character and undoes what its choice had hidden, the league screen and the battle
// buttons. Emptying workCharacter only lets go of the model; sending it off and destroying it is
// HideCharacter's work, which FinishUpgradeCharacter starts earlier.
void MythicalUpgradeController::Clear() {
    ShrinkFedCharacters(0.2f, true);
    workCharacter.reset();
    workData.reset();
    if (MergeSceneController* merge = Merge(); merge && merge->mythicCharactersInventory)
        merge->mythicCharactersInventory->SetupCharactersInventory();
    if (leagueScreen) leagueScreen->Show();
    BattleButtonsActive(true);
}
