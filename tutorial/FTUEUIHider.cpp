/*
 * Flips the enabled flag of listed components, skipping entries whose component is gone.
 */
#include "tutorial/FTUEUIHider.h"

#include "foundation/SaveLoadSystem.h"

void FTUEUIHider::Start() {
    // Readiness is tested first, so the save is not read before then.
    if (SLS::Ready() && !SLS::Data().FTUEData.isMainTutorialEnd.Value()) Hide();
}

void FTUEUIHider::Show() {
    SetEnabled(disableList, true);
    SetEnabled(characterTutorialDisableList, true);
    SetEnabled(mythicCharacterTutorialDisableList, true);
}

void FTUEUIHider::SetEnabled(const Components& list, bool value) {
    for (const engine::Ref<engine::Component>& component : list)
        if (engine::Component* c = component.Get()) c->SetEnabled(value);
}
