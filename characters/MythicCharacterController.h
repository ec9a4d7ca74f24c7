#pragma once
#include <memory>

#include "characters/MergeCharacter.h"
#include "characters/MythicCharacterData.h"

// The model of a Mystical character, which also keeps its mythic record.
class MythicCharacterController : public MergeCharacter {
public:
    const std::shared_ptr<MythicCharacterData>& MythicData() const { return mythicData; }

    void Setup(std::shared_ptr<MythicCharacterData> data);
    using MergeCharacter::Setup;

    std::shared_ptr<MythicCharacterData> mythicData;
};
