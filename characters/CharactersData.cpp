/*
 * Finds a saved character by comparing entries with a live record from the front of the list, so
 * characters alike in name, rarity and items are interchangeable here.
 */
#include "characters/CharactersData.h"

#include <algorithm>

void CharactersData::RemoveCharacter(const MergeCharacterData& data) {
    const auto found = std::find_if(characters.begin(), characters.end(),
                                    [&](const CharacterSaveData& entry) { return entry.Matches(data); });
    // Erasing one entry keeps the others in creation order.
    if (found != characters.end()) characters.erase(found);
}

AddStatsData CharactersData::GetCharacterAddStats(const MergeCharacterData& data) const {
    for (const CharacterSaveData& entry : characters) {
        if (entry.Matches(data)) return entry.addStatsData;
    }
    return {};
}
