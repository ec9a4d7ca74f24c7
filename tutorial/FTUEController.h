#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/MonoSingleton.h"
#include "tutorial/FTUETypes.h"

namespace engine::ui {
class Text;
}
class TutorialFinger;
class TutorialRun;
class ItemsInventoryController;
class CharactersInventoryController;
class MythicCharactersInventoryController;

// Plays the four first-time tutorials from their part lists: the main tutorial (the first
// merges and the first battle; saved part by part and resumed after a restart), the character
// merge, mythic upgrade and passive track tutorials (once per trigger). One controller lives in
// the main scene for the whole run; each tutorial plays as a run of its own.
class FTUEController : public MonoSingleton<FTUEController> {
public:
    using Parts = std::vector<TutorialPartSettings>;

    // editor
    engine::Ref<TutorialFinger> ftueFingerUI;     // the screen-space finger
    engine::Ref<TutorialFinger> ftueFingerWorld;  // the 3D finger
    float fingerMoveTime = 0.6f;
    engine::Ref<engine::GameObject> tips;
    engine::Ref<engine::ui::Text> tipText;
    Parts tutorialParts;
    Parts characterMergeTutorialParts;
    Parts mythicMergeTutorialParts;
    Parts passiveUITutorialParts;
    // found in the loaded scenes
    engine::Ref<ItemsInventoryController> itemsInventoryController;
    engine::Ref<CharactersInventoryController> charactersInventoryController;
    engine::Ref<MythicCharactersInventoryController> mythicCharactersInventoryController;

    void ShowMainTutorial();
    // The main list from the saved part, without the waits and the resume rule.
    void BattleScenceShowMainTutorial();
    void ShowCharacterMergeTutorial();
    void ShowMythicMergeTutorial();
    void ShowPassiveUITutorial();
    void ShowTips(const std::string& tip);
    void HideTis();
    // Hides both fingers and stops their moves; tutorials' loops go on.
    void HideFingers();
    void IsTutorialEnd_OnValueChanged(bool value);
    // the finger a part points with
    TutorialFinger* FingerOf(const TutorialPartSettings& part) const;
    // Looks for the shelves in the loaded scenes again (a level load makes new ones).
    void FindShelves();

    // the runs under way or ended, for tests and scripts that follow the finger
    TutorialRun* MainRun() const;
    TutorialRun* CharacterMergeRun() const;
    TutorialRun* MythicRun() const;
    TutorialRun* PassiveRun() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A fresh run in the slot, replacing the one there.
    TutorialRun* StartRun(engine::Ref<TutorialRun>& slot, const std::string& name);
    engine::Routine MainSetUp(engine::Ref<TutorialRun> run);
    engine::Routine CharacterMergeSetUp(engine::Ref<TutorialRun> run);
    engine::Routine MythicSetUp(engine::Ref<TutorialRun> run);
    engine::Routine PassiveSetUp(engine::Ref<TutorialRun> run);
    // each frame until the shelf is found, then until it is laid out
    template <class Shelf>
    engine::Routine WaitForShelf(engine::Ref<Shelf>& slot);
    // after the mythic tutorial's second part: three characters to feed to the Mystical one
    void MythicGift(int index);
    static void ShowHiddenUI();

    engine::Ref<TutorialRun> mainRun_, characterMergeRun_, mythicRun_, passiveRun_;
    engine::Event<bool>::Token mainEndToken_ = 0;
    engine::Event<>::Token passiveToken_ = 0;
};
