/*
 * Keeps the mythic record beside the base cell's item, so that the model is set up from the full
 * mythic data and the name carries a level worked out from experience.
 */
#include "merge/MythicCharacterInventoryCell.h"

#include <string>

#include "characters/MythicCharacterController.h"
#include "foundation/DataHolder.h"
#include "engine/ui/Sprites.h"

void MythicCharacterInventoryCell::ItemData(std::shared_ptr<MythicCharacterData> data) {
    // Copied first, because the next line moves data away and SetupModel needs mythicData.
    mythicData = data;
    CharacterInventoryCell::ItemData(std::move(data));
}

void MythicCharacterInventoryCell::SetupModel(MergeCharacter& model) {
    // Another kind of model, or a missing record, falls back to the base setup.
    if (auto* mythic = dynamic_cast<MythicCharacterController*>(&model); mythic && mythicData)
        mythic->Setup(mythicData);
    else
        CharacterInventoryCell::SetupModel(model);
}

void MythicCharacterInventoryCell::ShowLabels() {
    const int level = DataHolder::Instance()->mythicLevelsData.GetLevelByValue(itemData->mythicalAddData.xp);
    if (nameText) nameText->text = itemData->characterName + " " + std::to_string(level) + "级";
    if (elementImage && itemData->mainType) elementImage->sprite = engine::ui::Sprites::Named(DataHolder::Instance()->elementData.GetElementImage(itemData->mainType->element));
}
