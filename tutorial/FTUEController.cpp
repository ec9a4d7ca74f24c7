/*
 * Starts the four first-time tutorials, each as a routine on a child object of its own that is
 * replaced when the same tutorial starts again. Apart from the battle scene entry, a set-up
 * routine first waits for the objects its parts need, then hands a plan to TutorialRun, which
 * plays the parts. Only the main plan carries a saved cell for its position; the others record
 * their progress here in flags or a counter. The main tutorial is cleaned up by the change event
 * of isMainTutorialEnd. Fingers and tips are shared by all four.
 */
#include "tutorial/FTUEController.h"

#include <memory>

#include "arena/PassiveUI.h"
#include "characters/CharacterGenerator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "foundation/DataHolder.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/ChangeInventoryType.h"
#include "merge/CharacterPreviewController.h"
#include "merge/MergeSceneController.h"
#include "services/RemoteConfigData.h"
#include "tutorial/FTUEUIHider.h"
#include "tutorial/TutorialFinger.h"
#include "tutorial/TutorialRun.h"

namespace {

// the main tutorial's battle parts start again from the battle button
constexpr int kResumePart = 6;
// Saved parts 7, 8 and 9 go back to kResumePart, while 5 or 10, for example, are resumed as
// stored. The numbers are positions in the authored tutorialParts list, so adding or removing a
// part before them means adjusting them here.
bool ResumesAtBattleButton(int part) { return part >= 7 && part <= 9; }
// the mythic tutorial's part after which the three characters are given
constexpr int kMythicGiftPart = 1;
constexpr int kMythicGiftCharacters = 3;

// Refers straight into the save data, so the save system has to be ready; OnDestroy tests that
// before calling.
FTUEData& Progress() { return SLS::Data().FTUEData; }

}  // namespace

void FTUEController::Start() {
    MenuUI* menu = MenuUI::Instance();
    if (PassiveUI* track = menu ? menu->passiveUI.Get() : nullptr)
        passiveToken_ = track->OnShowPassiveUITutorial.Add([this] { ShowPassiveUITutorial(); });
    // Stands after the passive subscription on purpose: the passive track can ask for its tutorial
    // long after the main one is over.
    if (Progress().isMainTutorialEnd.Value()) return;
    ShowMainTutorial();
    // Made only while the main tutorial is still open; otherwise mainEndToken_ stays 0 and
    // OnDestroy has nothing to remove.
    mainEndToken_ = Progress().isMainTutorialEnd.OnValueChanged.Add([this](bool value) { IsTutorialEnd_OnValueChanged(value); });
}

void FTUEController::OnDestroy() {
    // The save system may already be gone when this object is destroyed, so Ready() comes before
    // Progress(). A token of 0 means never subscribed, or already removed by
    // IsTutorialEnd_OnValueChanged.
    if (SLS::Ready() && mainEndToken_) Progress().isMainTutorialEnd.OnValueChanged.Remove(mainEndToken_);
    MenuUI* menu = MenuUI::Instance();
    if (PassiveUI* track = menu ? menu->passiveUI.Get() : nullptr) track->OnShowPassiveUITutorial.Remove(passiveToken_);
}

// The old run's object is destroyed before the slot is filled again, so a slot refers to one run
// at a time. The controller pointer is set before the caller can start a routine on the new run.
TutorialRun* FTUEController::StartRun(engine::Ref<TutorialRun>& slot, const std::string& name) {
    if (TutorialRun* old = slot.Get()) engine::Destroy(old->gameObject());
    auto* run = engine::GameObject::Create(name, transform())->AddComponent<TutorialRun>();
    run->controller = this;
    slot = run;
    return run;
}

TutorialRun* FTUEController::MainRun() const { return mainRun_.Get(); }
TutorialRun* FTUEController::CharacterMergeRun() const { return characterMergeRun_.Get(); }
TutorialRun* FTUEController::MythicRun() const { return mythicRun_.Get(); }
TutorialRun* FTUEController::PassiveRun() const { return passiveRun_.Get(); }

// Overwrites all three references, with null where no such shelf is loaded, so users test each one
// before touching it.
void FTUEController::FindShelves() {
    itemsInventoryController = engine::FindObjectOfType<ItemsInventoryController>();
    charactersInventoryController = engine::FindObjectOfType<CharactersInventoryController>();
    mythicCharactersInventoryController = engine::FindObjectOfType<MythicCharactersInventoryController>();
}

// The slot is taken by reference and used across frames, so it has to outlive the wait; the
// callers pass members of this controller.
template <class Shelf>
engine::Routine FTUEController::WaitForShelf(engine::Ref<Shelf>& slot) {
    co_await engine::WaitUntil(engine::ObjectOfTypeAppears<Shelf>(slot));
    // The reference is tested together with the flag because the shelf can be destroyed while it
    // is still being laid out.
    co_await engine::WaitUntil([&slot] { return slot && slot->isInited; });
}

// --- main tutorial

void FTUEController::ShowMainTutorial() {
    TutorialRun* run = StartRun(mainRun_, "MainTutorial");
    // Started on the run and not on the controller, so the routine belongs to the object that is
    // thrown away when the tutorial ends or restarts.
    run->StartRoutine(MainSetUp(run));
}

// The run comes as a Ref, so that after the waits the routine can tell whether it was destroyed or
// replaced in the meantime and give up.
engine::Routine FTUEController::MainSetUp(engine::Ref<TutorialRun> run) {
    co_await engine::WaitUntil(engine::ObjectOfTypeAppears<ItemsInventoryController>(itemsInventoryController));
    engine::Log::Error("ShowMainTutorial");
    co_await engine::WaitUntil([this] { return itemsInventoryController && itemsInventoryController->isInited; });
    // Switched on again by IsTutorialEnd_OnValueChanged.
    if (itemsInventoryController) itemsInventoryController->isMoveInventory = false;
    // Written to the cell before the plan is built, so that the start index and the saved progress
    // agree: a stored 8 becomes 6 and the plan begins at 6.
    if (ResumesAtBattleButton(Progress().curPassetTutorialPart.Value())) Progress().curPassetTutorialPart.SetValue(kResumePart);
    if (!run) co_return;
    TutorialRun::Plan plan(&tutorialParts, Progress().curPassetTutorialPart.Value(), &Progress().curPassetTutorialPart);
    co_await run->TutorialRoutine(std::move(plan));
}

void FTUEController::BattleScenceShowMainTutorial() {
    // Uses the same slot as ShowMainTutorial, so a main run still under way is replaced. A stored
    // 7 is played from 7 here, where MainSetUp would go back to 6.
    TutorialRun* run = StartRun(mainRun_, "MainTutorial");
    TutorialRun::Plan plan(&tutorialParts, Progress().curPassetTutorialPart.Value(), &Progress().curPassetTutorialPart);
    run->StartRoutine(run->TutorialRoutine(std::move(plan)));
}

void FTUEController::IsTutorialEnd_OnValueChanged(bool value) {
    if (!value) return;
    // Unsubscribing first makes the clean-up happen once, and clearing the token keeps OnDestroy
    // from removing it again.
    Progress().isMainTutorialEnd.OnValueChanged.Remove(mainEndToken_);
    mainEndToken_ = 0;
    if (TutorialRun* run = mainRun_.Get()) {
        run->Stop();
        engine::Destroy(run->gameObject());
    }
    HideFingers();
    // HideFingers stops the moves and hides what the fingers show; here the finger objects
    // themselves are switched off as well.
    for (TutorialFinger* finger : {ftueFingerUI.Get(), ftueFingerWorld.Get()})
        if (finger) finger->gameObject()->SetActive(false);
    HideTis();
    if (auto* hider = engine::FindObjectOfType<FTUEUIHider>()) hider->Show();
    // The flag can change after a level load, so the shelves are looked up afresh before they are
    // unlocked.
    FindShelves();
    if (ItemsInventoryController* items = itemsInventoryController.Get()) {
        items->isDropItemsInInventory = true;
        items->isMoveInventory = true;
    }
    if (CharactersInventoryController* characters = charactersInventoryController.Get()) {
        characters->isDropItemsInInventory = true;
        characters->isMoveInventory = true;
    }
    if (auto* tabs = engine::FindObjectOfType<ChangeInventoryType>()) tabs->isCanChange = true;
}

// --- the other three

void FTUEController::ShowHiddenUI() {
    if (auto* hider = engine::FindObjectOfType<FTUEUIHider>()) hider->Show();
}

void FTUEController::ShowCharacterMergeTutorial() {
    if (Progress().isCharacterMergeTutorialEnd.Value()) return;
    // Set at the start and not at the end, so a tutorial broken off by a restart is not played a
    // second time.
    Progress().isCharacterMergeTutorialEnd.SetValue(true);
    TutorialRun* run = StartRun(characterMergeRun_, "CharacterMergeTutorial");
    run->StartRoutine(CharacterMergeSetUp(run));
}

engine::Routine FTUEController::CharacterMergeSetUp(engine::Ref<TutorialRun> run) {
    co_await WaitForShelf(charactersInventoryController);
    co_await WaitForShelf(itemsInventoryController);
    // the first character created while it runs ends the tutorial, whatever part is playing
    MergeSceneController* merge = MergeSceneController::Instance();
    engine::Ref<CharacterPreviewController> preview(merge ? merge->characterPreview.Get() : nullptr);
    // The token is known only once Add has returned, yet the listener needs it to remove itself,
    // so both share it on the heap. That also keeps it alive after this routine has ended.
    auto token = std::make_shared<engine::Event<>::Token>(0);
    auto dropListener = [preview, token] {
        if (CharacterPreviewController* p = preview.Get()) p->OnCharacterCreated.Remove(*token);
    };
    if (CharacterPreviewController* p = preview.Get()) {
        *token = p->OnCharacterCreated.Add([this, run, dropListener] {
            dropListener();
            // Repeats the unhiding of the plan's end callback, because this path stops the run
            // instead of letting it play to its last part.
            ShowHiddenUI();
            if (TutorialRun* r = run.Get()) r->Stop();
            HideFingers();
            HideTis();
        });
    }
    engine::Log::Info("CharacterTutorialPart");
    if (auto* hider = engine::FindObjectOfType<FTUEUIHider>()) hider->HideCharacterTutorial();
    if (!run) co_return;
    TutorialRun::Plan plan(&characterMergeTutorialParts);
    plan.endCallback = [dropListener] {
        ShowHiddenUI();
        dropListener();
    };
    co_await run->TutorialRoutine(std::move(plan));
}

void FTUEController::ShowMythicMergeTutorial() {
    // Two flags are in play: isMythicUpgradeTutorialEnd is set with the gift and blocks a new
    // start, isMythicUpgradeTutorialComplete only when the whole list has ended. A restart before
    // the gift therefore plays the list from its beginning.
    if (Progress().isMythicUpgradeTutorialEnd.Value()) return;
    RemoteConfigData* remote = RemoteConfigData::Instance();
    // Without a remote configuration, mythic upgrades count as switched off.
    if (!remote || !remote->isEnableMythicUpgrades) return;
    TutorialRun* run = StartRun(mythicRun_, "MythicUpgradeTutorial");
    run->StartRoutine(MythicSetUp(run));
}

engine::Routine FTUEController::MythicSetUp(engine::Ref<TutorialRun> run) {
    co_await WaitForShelf(charactersInventoryController);
    co_await WaitForShelf(itemsInventoryController);
    co_await WaitForShelf(mythicCharactersInventoryController);
    engine::Log::Info("CharacterTutorialPart");
    if (auto* hider = engine::FindObjectOfType<FTUEUIHider>()) hider->HideMythicUpgradeTutorial();
    if (!run) co_return;
    TutorialRun::Plan plan(&mythicMergeTutorialParts);
    plan.endCallback = [] {
        ShowHiddenUI();
        Progress().isMythicUpgradeTutorialComplete.SetValue(true);
    };
    plan.onPartComplete = [this](int index) { MythicGift(index); };
    co_await run->TutorialRoutine(std::move(plan));
}

void FTUEController::MythicGift(int index) {
    if (index != kMythicGiftPart) return;
    // Set before anything is given, so the tutorial cannot start again and repeat the gift, even
    // when the check below finds nothing to give.
    Progress().isMythicUpgradeTutorialEnd.SetValue(true);
    Progress().Save();
    CharacterGenerator* generator = CharacterGenerator::Instance();
    DataHolder* data = DataHolder::Instance();
    // A missing DataHolder yields an empty catalogue, so one test below covers both that and a
    // holder without items.
    const auto catalogue = data ? data->itemsData.AllItems() : std::vector<const InventoryItemData*>{};
    if (!generator || catalogue.empty()) {
        engine::Log::Error("FTUEController: no character generator for the mythic gift");
        return;
    }
    // The first catalogue item is used three times, and the same three-item list serves for each
    // of the characters.
    const std::vector<const InventoryItemData*> items(3, catalogue.front());
    for (int i = 0; i < kMythicGiftCharacters; ++i) generator->GenerateCharacter(items, {});
    if (CharactersInventoryController* shelf = charactersInventoryController.Get()) shelf->Load();
}

void FTUEController::ShowPassiveUITutorial() {
    // No flag is tested here: every time the track raises its event a new run starts, and finished
    // runs are only counted.
    TutorialRun* run = StartRun(passiveRun_, "PassiveUITutorial");
    run->StartRoutine(PassiveSetUp(run));
}

engine::Routine FTUEController::PassiveSetUp(engine::Ref<TutorialRun> run) {
    engine::Ref<PassiveUI> track;
    // Capturing the local by reference works because it lives in the coroutine frame for the whole
    // wait. A missing menu gives an empty track, so the wait goes on.
    co_await engine::WaitUntil([&track] {
        MenuUI* menu = MenuUI::Instance();
        track = menu ? menu->passiveUI : engine::Ref<PassiveUI>();
        return static_cast<bool>(track);
    });
    track->HideContinueButtonTutorial();
    if (!run) co_return;
    TutorialRun::Plan plan(&passiveUITutorialParts);
    // The track may be destroyed before the last part ends, so the button is brought back only if
    // the track still exists; the finished run is counted either way.
    plan.endCallback = [track] {
        if (track) track.Get()->ShowContinueButtonTutorial();
        auto& count = Progress().passiveUITutorialEndCount;
        count.SetValue(count.Value() + 1);
    };
    co_await run->TutorialRoutine(std::move(plan));
}

// --- shared pieces

void FTUEController::ShowTips(const std::string& tip) {
    if (tipText) tipText->text = tip;
    if (tips) tips->SetActive(true);
}

void FTUEController::HideTis() {
    if (tipText) tipText->text.clear();
    if (tips) tips->SetActive(false);
}

void FTUEController::HideFingers() {
    for (TutorialFinger* finger : {ftueFingerUI.Get(), ftueFingerWorld.Get()}) {
        if (!finger) continue;
        finger->Stop();
        // Only these two are switched off and the finger's own object stays active, unlike at the
        // end of the main tutorial.
        if (finger->normal) finger->normal->gameObject()->SetActive(false);
        if (finger->press) finger->press->gameObject()->SetActive(false);
    }
}

TutorialFinger* FTUEController::FingerOf(const TutorialPartSettings& part) const {
    // Null when that finger is not assigned, so callers have to test the result.
    return (part.isUITutorial ? ftueFingerUI : ftueFingerWorld).Get();
}
