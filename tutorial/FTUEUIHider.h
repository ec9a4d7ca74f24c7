#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Switches chosen interface components off while a tutorial runs (their enabled flag; their
// objects stay active), one list per tutorial.
class FTUEUIHider : public engine::Component {
public:
    using Components = std::vector<engine::Ref<engine::Component>>;
    // editor
    Components disableList;                         // during the main tutorial
    Components characterTutorialDisableList;        // during the character merge tutorial
    Components mythicCharacterTutorialDisableList;  // during the mythic upgrade tutorial
    Components passiveUITutorialDisableList;        // for the passive track tutorial

    void Hide() { SetEnabled(disableList, false); }
    void HideCharacterTutorial() { SetEnabled(characterTutorialDisableList, false); }
    void HideMythicUpgradeTutorial() { SetEnabled(mythicCharacterTutorialDisableList, false); }
    void HidePassiveUITutorial() { SetEnabled(passiveUITutorialDisableList, false); }
    // Switches the first three lists on again, in list order.
    void Show();

protected:
    // the main tutorial's list is off from the scene's first frame
    void Start() override;

private:
    static void SetEnabled(const Components& list, bool value);
};
