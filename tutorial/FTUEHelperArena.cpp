/*
 * Picks the claim buttons a finger can point at on the passive track. The static overload works on
 * any given track, while the member one passes it the menu's own and answers with an empty list
 * when the menu or its track is missing.
 */
#include "tutorial/FTUEHelperArena.h"

#include "arena/PassiveCell.h"
#include "arena/PassiveUI.h"
#include "engine/ui/Button.h"
#include "foundation/MenuUI.h"

namespace {
bool Available(const engine::Ref<Passive::PassiveCell>& cell) { return cell && cell.Get()->Data().isAviable; }
}  // namespace

std::vector<engine::Ref<engine::Transform>> FTUEHelperArena::GetPassiveUICellButton(const PassiveUI& track) {
    for (const PassiveCellsCouple& couple : track.cells) {
        if (!Available(couple.leftCell) || !Available(couple.rightCell)) continue;
        const engine::ui::Button* right = couple.rightCell.Get()->claimButton.Get();
        const engine::ui::Button* left = couple.leftCell.Get()->claimButton.Get();
        // The search ends here instead of trying later couples, so a result holds either both
        // buttons or none.
        if (!right || !left) return {};
        return {engine::Ref<engine::Transform>(right->transform()), engine::Ref<engine::Transform>(left->transform())};
    }
    return {};
}

std::vector<engine::Ref<engine::Transform>> FTUEHelperArena::GetPassiveUICellButton() const {
    MenuUI* menu = MenuUI::Instance();
    return menu && menu->passiveUI ? GetPassiveUICellButton(*menu->passiveUI.Get()) : std::vector<engine::Ref<engine::Transform>>{};
}
