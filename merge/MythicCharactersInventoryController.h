#pragma once
#include <memory>
#include <vector>

#include "characters/MythicCharacterData.h"
#include "merge/CharactersInventoryController.h"
#include "merge/MythicCharacterInventoryCell.h"

// The mythic shelf: the player's Mystical characters, the strongest first. Taking one, by a carry
// released anywhere or by a tap, puts it on the mythic podium. A variant of the characters
// shelf: its own records, order and save, and a selection in place of the drop.
class MythicCharactersInventoryController : public CharactersInventoryController {
public:
    // a character was handed to the podium
    engine::Event<> OnMythicSelecteed;
    // the podium that takes the chosen character (the mythic upgrade)
    std::function<void(MythicCharacterInventoryCell* cell)> onSelect;

    // the mythic records in shelf order
    std::vector<std::shared_ptr<MythicCharacterData>> MythicItems() const;

    void Load() override;
    void SetupCharactersInventory() override;
    // a character handed to the podium leaves the view only by its shrink: nothing to do
    void Reload(CharacterInventoryCell*) override {}
    void Save() override;

protected:
    void Drop(CharacterInventoryCell& cell) override { Select(cell); }
    void Tap(CharacterInventoryCell* cell) override;
    // a carried mythic character stays centred
    void OnCarryHit(CharacterInventoryCell& cell) override { cell.isFixHeight = false; }
    void GiveEntry(CharacterInventoryCell& cell, const CharactersInInventory& entry) override;
    std::string CellNamePrefix() const override { return "mythic:"; }

private:
    void Select(CharacterInventoryCell& cell);
};
