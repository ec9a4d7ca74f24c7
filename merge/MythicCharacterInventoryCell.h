#pragma once
#include <memory>

#include "characters/MythicCharacterData.h"
#include "merge/CharacterInventoryCell.h"

// A cell of the mythic shelf: a Mystical character labelled with its name and mythic level,
// without a power label.
class MythicCharacterInventoryCell : public CharacterInventoryCell {
public:
    std::shared_ptr<MythicCharacterData> mythicData;

    // Takes the record and makes its model.
    void ItemData(std::shared_ptr<MythicCharacterData> data);

protected:
    void SetupModel(MergeCharacter& model) override;
    void ShowLabels() override;
};
