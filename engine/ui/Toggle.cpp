/*
 * Funnels clicks, setters and start-up through Set, which stores the state, shows or hides the
 * graphic, tells the group and then the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::Awake() {
    Selectable::Awake();
    Set(isOn_, false);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

// An unchanged value still refreshes the graphic, which Awake relies on. notify silences this
// toggle's own event only: the others that the group turns off still raise theirs.
void Toggle::Set(bool value, bool notify) {
    const bool changed = value != isOn_;
    isOn_ = value;
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
    if (isOn_ && changed)
        if (ToggleGroup* g = group_.Get()) g->NotifyToggleOn(this);
    if (changed && notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // the last one on in a group that must keep one stays on
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

}  // namespace engine::ui
