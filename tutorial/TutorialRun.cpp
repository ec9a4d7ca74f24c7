/*
 * Plays a list of tutorial parts in order as one routine. For each part it waits for the level,
 * the timeout and the target, then sets up the finger and the completion event and sleeps until
 * that event sets nextPart_. If the level goes away first, the same part is set up again in the
 * new one. Progress is saved after each part when the plan gives an index to store, and Stop ends
 * the routine and its subscription together.
 */
#include "tutorial/TutorialRun.h"

#include "battle/BattleLevelController.h"
#include "battle/CharactersUltaUIPrefab.h"
#include "characters/ILocalizedTexts.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/ChangeInventoryType.h"
#include "merge/MergeSceneController.h"
#include "tutorial/FTUEController.h"
#include "tutorial/FTUEHelperArena.h"
#include "tutorial/TutorialCompletion.h"
#include "tutorial/TutorialFinger.h"
#include "tutorial/TutorialTargets.h"

namespace {

using Level = LevelsController::LevelKeyData;

// the part at which a run starts waits at most this long
constexpr float kFirstPartMaxTimeout = 1.0f;

}  // namespace

// Ready means that the level's tutorial helper exists, not just its controller. An unknown level
// counts as ready, or the run would wait on it forever.
bool TutorialRun::LevelReady(const TutorialPartSettings& part) {
    switch (part.tutorialScene) {
        case Level::MergeLevel: {
            MergeSceneController* merge = MergeSceneController::Instance();
            return merge && merge->ftueHelperMerge;
        }
        case Level::BattleLevel: {
            BattleLevelController* battle = BattleLevelController::Instance();
            return battle && battle->ftueHelperBattle;
        }
        case Level::ArenaBattleLevel:
            return engine::FindObjectOfType<FTUEHelperArena>() != nullptr;
        default:
            engine::Log::Error("Scence is  no found");
            return true;
    }
}

// The object whose disappearance means the level was unloaded. It is null for an unknown level,
// which the routine takes as not tied to any level.
engine::Component* TutorialRun::LevelOf(const TutorialPartSettings& part) {
    switch (part.tutorialScene) {
        case Level::MergeLevel: return MergeSceneController::Instance();
        case Level::BattleLevel: return BattleLevelController::Instance();
        case Level::ArenaBattleLevel: return engine::FindObjectOfType<FTUEHelperArena>();
        default: return nullptr;
    }
}

void TutorialRun::ApplyInventorySwitches(const TutorialPartSettings& part) const {
    FTUEController* tutorial = controller.Get();
    if (!tutorial) return;
    // The shelves are looked up before use, since the controller's references may belong to a
    // level that has gone.
    tutorial->FindShelves();
    auto apply = [&part](auto* shelf) {
        if (!shelf) return;
        shelf->isMoveInventory = part.isEnableInventoryMove;
        shelf->isDropItemsInInventory = part.isEnableInventoryDrop;
    };
    apply(tutorial->itemsInventoryController.Get());
    apply(tutorial->charactersInventoryController.Get());
    apply(tutorial->mythicCharactersInventoryController.Get());
    if (auto* tabs = engine::FindObjectOfType<ChangeInventoryType>()) tabs->isCanChange = part.isEnableInventoryTypeChange;
}

void TutorialRun::ShowTip(const TutorialPartSettings& part) const {
    FTUEController* tutorial = controller.Get();
    if (!tutorial) return;
    if (part.tip.empty())
        tutorial->HideTis();
    else
        tutorial->ShowTips(LocalizedTexts().GetText(part.tip));
}

void TutorialRun::SetupPart(TutorialPartSettings& part) {
    FTUEController* tutorial = controller.Get();
    TutorialFinger* finger = tutorial ? tutorial->FingerOf(part) : nullptr;
    if (!finger) return;
    const float moveTime = tutorial->fingerMoveTime;
    engine::Ref<TutorialRun> self(this);
    // Runs inside the completing event, so it only raises a flag; the routine moves on at its own
    // next check. The remover is cleared without a call because the handler has already removed
    // itself.
    std::function<void()> complete = [self] {
        if (TutorialRun* run = self.Get()) {
            run->dropCompletion_ = {};
            run->nextPart_ = true;
        }
    };
    switch (part.tutorialType) {
        case TutorialMoveType::MoveToTarget: {
            engine::Log::Error("SetupMoveToTargetTutorial");
            TutorialFinger::ShowObject(finger->transform());
            // the shelf holds still while the finger flies to it
            if (ItemsInventoryController* items = tutorial->itemsInventoryController.Get()) {
                items->IsMovementLocked(true);
                engine::Ref<ItemsInventoryController> shelf(items);
                // Unlocks after the same moveTime the finger flies, through a reference in case
                // the shelf is gone by then.
                CoroutineTemplate::WaitAndDoCoroutine(items, moveTime, [shelf] {
                    if (shelf) shelf.Get()->IsMovementLocked(false);
                });
            }
            finger->PressAt(part.targetMoveObjectFromFinger, part.targetObjectOffset, moveTime);
            break;
        }
        case TutorialMoveType::RepeatMove:
            engine::Log::Error("SetupRepeatTutorial");
            TutorialFinger::ShowObject(finger->transform());
            finger->Sweep(part.repeatMoveTargetList, part.repeatTargetObjectOffset, moveTime);
            break;
        case TutorialMoveType::SelectOne:
            engine::Log::Error("SetupChoiceOneTutorial");
            TutorialFinger::ShowObject(finger->transform());
            finger->Visit(part.repeatMoveTargetList, part.repeatTargetObjectOffset, moveTime);
            break;
        case TutorialMoveType::None:
            // Nothing is subscribed for such a part, so no event can finish it;
            // TutorialPartLists::Check rejects it beforehand.
            return;
    }
    engine::Log::Error(std::string("item.tutorialCompleteType:") + TutorialCompletion::Name(part.tutorialCompleteType));
    // Set before Setup, since a part with completion kind None completes within that call.
    pointing_ = true;
    // a moving finger stops as soon as its part is complete
    engine::Ref<TutorialFinger> moving(finger);
    dropCompletion_ = TutorialCompletion::Setup(part, *finger, [complete, moving, type = part.tutorialType] {
        if (type != TutorialMoveType::MoveToTarget)
            if (TutorialFinger* f = moving.Get()) f->Stop();
        complete();
    });
}

engine::Routine TutorialRun::TutorialRoutine(Plan plan) {
    // Parts are used by reference across waits, so the list must outlive the run and keep its size
    // while it plays.
    Parts& parts = *plan.parts;
    const int count = static_cast<int>(parts.size());
    // The cap is written into the part itself: a start part with 5 s waits 1 s, one with 0.5 s
    // keeps it. A start index outside the list changes nothing.
    if (plan.startTutorialIndex >= 0 && plan.startTutorialIndex < count &&
        parts[static_cast<std::size_t>(plan.startTutorialIndex)].timeout > kFirstPartMaxTimeout)
        parts[static_cast<std::size_t>(plan.startTutorialIndex)].timeout = kFirstPartMaxTimeout;
    nextPart_ = false;
    // A negative index starts at 0, while one at or past the end goes straight to the finish
    // below, end callback included.
    for (int i = std::max(0, plan.startTutorialIndex);; ++i) {
        if (i >= count) {
            currentPart_ = -1;
            // The state is final before the callback, which therefore sees the run as finished.
            finished_ = true;
            if (plan.endCallback) plan.endCallback();
            if (FTUEController* tutorial = controller.Get()) tutorial->HideFingers();
            co_return;
        }
        currentPart_ = i;
        pointing_ = false;
        if (plan.OnPartStart) plan.OnPartStart(i);
        TutorialPartSettings& part = parts[static_cast<std::size_t>(i)];
        // set up in its level, and again each time that level is loaded afresh before the part is done
        for (;;) {
            co_await engine::WaitUntil([&part] { return LevelReady(part); });
            // Taken only after the level is ready, as a reference that turns null once the level's
            // object is destroyed.
            const engine::Ref<engine::Component> level = LevelOf(part);
            const bool inMerge = part.tutorialScene == LevelsController::LevelKeyData::MergeLevel;
            if (inMerge && !part.setInventorySettingAfterTimeout) ApplyInventorySwitches(part);
            // Read again on each pass because the card belongs to the battle. A start delay of 3 s
            // gives a timeout of 4 s; without a card the authored timeout stays.
            if (part.targetGetType == TargetGetType::GetUltimateButton)
                if (auto* card = engine::FindObjectOfType<CharactersUltaUIPrefab>()) part.timeout = card->startUltaCd + 1.0f;
            co_await engine::WaitForSeconds(part.timeout);
            if (FTUEController* tutorial = controller.Get()) {
                // Jumps leftover tweens of both fingers to their end, so the new part does not
                // start from a half-finished move or scale.
                if (tutorial->ftueFingerUI) engine::DOComplete(tutorial->ftueFingerUI->transform());
                if (tutorial->ftueFingerWorld) engine::DOComplete(tutorial->ftueFingerWorld->transform());
            }
            // a target not there yet is waited for, not pointed at
            if (!FindTargetInScene(part)) {
                engine::Log::Warning(std::string("FTUEController: part ") + std::to_string(i) + " waits for its target (" +
                                     TargetKindName(part.targetGetType) + ")");
                co_await engine::WaitUntil([&part] { return FindTargetInScene(part); });
            }
            SetupPart(part);
            // The other moment for the switches: here the shelves keep their earlier settings
            // through the timeout and the wait for the target.
            if (inMerge && part.setInventorySettingAfterTimeout) ApplyInventorySwitches(part);
            ShowTip(part);
            // Remembered now, because later a null level alone could not tell an unloaded one from
            // one that never existed.
            const bool tiedToLevel = static_cast<bool>(level);
            co_await engine::WaitUntil([this, &level, tiedToLevel] { return nextPart_ || (tiedToLevel && !level); });
            // Checked before the reload case: a button that completes the part and also unloads
            // the level counts as done, not as a restart.
            if (nextPart_) break;
            engine::Log::Info("FTUEController: part " + std::to_string(i) + " starts again in its reloaded level");
            DropCompletion();  // it belonged to the level that went
            pointing_ = false;
            if (FTUEController* tutorial = controller.Get())
                if (TutorialFinger* finger = tutorial->FingerOf(part)) TutorialFinger::HideObject(finger->transform());
        }
        nextPart_ = false;
        if (plan.onPartComplete) plan.onPartComplete(i);
        if (plan.addIndexValue) {
            // Stores the next part's index, so completing part 2 saves 3. This follows
            // onPartComplete, so that callback still sees the old value.
            plan.addIndexValue->SetValue(i + 1);
            SLS::Data().FTUEData.Save();
        }
    }
}

void TutorialRun::DropCompletion() {
    // Empty when nothing is subscribed or the part has completed, and calling an empty
    // std::function would throw.
    if (dropCompletion_) dropCompletion_();
    dropCompletion_ = {};
}

void TutorialRun::Stop() {
    // The routine goes first so that it cannot set up another part. The finger's visibility is not
    // changed here.
    StopAllRoutines();
    DropCompletion();
    pointing_ = false;
}
