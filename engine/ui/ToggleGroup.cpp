/*
 * Holds the member toggles by Ref, skips those that are gone, and switches the rest off when one
 * reports that it came on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (t) out.push_back(t.Get());
    return out;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

// toggles() returns a copy, so a listener that joins or leaves the group here can't invalidate the
// loop.
void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    for (Toggle* other : toggles())
        if (other != toggle && other->isOn()) other->SetIsOn(false);
}

}  // namespace engine::ui
