#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterSaveData.h"
#include "merge/CharacterInventoryCell.h"
#include "merge/InventoryShelf.h"

// The characters shelf: every owned character outside the barrel, one cell each, the lowest
// rarity first; Mystical ones live on the mythic shelf while mythic upgrades are on. Its models
// are kept centred and on their pedestals except while they move.
class CharactersInventoryController : public InventoryShelf<CharacterInventoryCell> {
public:
    struct CharactersInInventory {
        int count = 1;
        std::shared_ptr<MergeCharacterData> item;
    };

    std::vector<CharactersInInventory> workItems;
    engine::Ref<engine::GameObject> noItemsText;

    // Rebuilds the entries from the saved characters, then the cells.
    virtual void Load();
    // Orders the entries and rebuilds every cell.
    virtual void SetupCharactersInventory();
    // Takes one cell out of the row and closes the gap.
    virtual void Reload(CharacterInventoryCell* cell);
    // Writes this shelf's part of the saved characters.
    virtual void Save();
    // A character back from the barrel (no cell is made).
    void AddItem(std::shared_ptr<MergeCharacterData> data);
    // Forgets the entry of exactly this record (its cell stays until Reload or a rebuild).
    void RemoveItem(const MergeCharacterData* data);

protected:
    void Awake() override;
    bool CanCatch(CharacterInventoryCell& cell) override { return cell.Item() != nullptr; }
    float StripScaleX(float w) const override { return w <= 0.0f ? 5.0f : 5.0f * w + 1.0f; }
    void OnRowSwiped() override { SetFixHeight(false); }
    void OnCarryHit(CharacterInventoryCell& cell) override;
    void OnCarryTweenEnded(CharacterInventoryCell& cell) override { SetFixes(cell, true); }
    void OnMovedBack(CharacterInventoryCell& cell) override { SetFixes(cell, true); }
    void OnShowStarted() override { SetFixHeight(false); }
    void OnShown() override { SetFixHeight(true); }
    void OnHideStarted() override { SetFixHeight(false); }
    void OnHidden() override;

    // the saved characters as records, in stored order (unreadable ones left out)
    static std::vector<std::shared_ptr<MergeCharacterData>> SavedRecords();
    // Makes the cells of the entries in their order and shows the empty-shelf text when there are none.
    void BuildCells();
    // Names each cell by its place on the shelf, the way scripts and the tutorial find it.
    void NameCells();
    virtual std::string CellNamePrefix() const { return "character:"; }
    // hands a new cell its entry
    virtual void GiveEntry(CharacterInventoryCell& cell, const CharactersInInventory& entry) { cell.ItemData(entry.item); }
    void SetFixHeight(bool value);
    static void SetFixes(CharacterInventoryCell& cell, bool value);
    // whether the last Load put Mystical characters on this shelf: a save replaces exactly
    // the records it loaded
    bool mysticalOnShelf_ = false;
};
