/*
 * Waits until a parent character has its record, then hides the listed objects of all entries and
 * shows those of the matching rarity.
 */
#include "characters/RarityMeshEnabler.h"

#include "characters/MergeCharacter.h"
#include "engine/core/GameObject.h"

void RarityMeshEnabler::Start() { StartRoutine(WaitForCharacter()); }

engine::Routine RarityMeshEnabler::WaitForCharacter() {
    MergeCharacter* character = nullptr;
    // The parent is searched again every frame, since the part may start before it is attached or
    // before the character is set up.
    while (!(character = gameObject()->GetComponentInParent<MergeCharacter>()) || !character->Data())
        co_await engine::NextFrame();
    const auto rarity = character->Data()->rarity.rarity;
    for (const DataStruct& entry : settings) {
        if (entry.rarityValue != rarity) continue;
        // Hiding must come first: an object listed under several rarities would otherwise be
        // switched off again after being shown.
        DisableItems();
        EnableItems(rarity);
        break;
    }
}

void RarityMeshEnabler::EnableItems(RarityData::RarityEnum rarity) {
    for (const DataStruct& entry : settings) {
        if (entry.rarityValue != rarity) continue;
        for (const auto& item : entry.enableItems)
            if (item) item->gameObject()->SetActive(true);
        return;
    }
}

void RarityMeshEnabler::DisableItems() {
    for (const DataStruct& entry : settings) {
        for (const auto& item : entry.disableItems)
            if (item) item->gameObject()->SetActive(false);
        for (const auto& item : entry.enableItems)
            if (item) item->gameObject()->SetActive(false);
    }
}
