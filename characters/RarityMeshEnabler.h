#pragma once
#include <vector>

#include "characters/RarityData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

// Shows the rarity-specific pieces of a model part once its character is known.
class RarityMeshEnabler : public engine::Component {
public:
    struct DataStruct {
        RarityData::RarityEnum rarityValue = RarityData::RarityEnum::Common;
        std::vector<engine::Ref<engine::Transform>> disableItems;
        std::vector<engine::Ref<engine::Transform>> enableItems;
    };
    std::vector<DataStruct> settings;

    // Shows the enableItems of the first entry of the rarity; a rarity without an entry changes nothing.
    void EnableItems(RarityData::RarityEnum rarity);
    // Hides every listed object of every entry.
    void DisableItems();

protected:
    void Start() override;

private:
    engine::Routine WaitForCharacter();
};
