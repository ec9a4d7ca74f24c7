#pragma once
#include <vector>

#include "characters/AddStatsData.h"
#include "characters/CharacterSaveData.h"
#include "foundation/BaseSaveLoadData.h"

// Every character the player owns, ordinary and Mystical, in order of creation.
struct CharactersData : SaveRecord<CharactersData> {
    using AddStatsData = ::AddStatsData;
    using MythicalAddData = ::MythicalAddData;
    using CharacterSaveData = ::CharacterSaveData;

    CharactersData() : SaveRecord("CharactersData") {}

    std::vector<CharacterSaveData> characters;
    FIELDS(characters)

    // Removes one entry that matches the record (name, rarity, three items).
    void RemoveCharacter(const MergeCharacterData& data);
    // The added stats of the first matching entry; zeros when none matches.
    AddStatsData GetCharacterAddStats(const MergeCharacterData& data) const;
};
