#pragma once
#include <string>

#include "characters/AddStatsData.h"
#include "characters/InventoryItemData.h"
#include "characters/RarityData.h"

class BattleCharacterData;

// A character: three catalogue items (references, never copies), a rarity, a name and its added stats.
class MergeCharacterData {
public:
    virtual ~MergeCharacterData() = default;

    RarityData::RarityColorValue rarity;
    MythicalAddData mythicalAddData;
    AddStatsData addStatsData;    // saved with the character
    AddStatsData bonusStatsData;  // percentages; never saved, zero outside an army set-up
    std::string characterName;
    const InventoryItemData* mainType = nullptr;     // body: body model and element
    const InventoryItemData* weaponType = nullptr;   // weapon: hand models, range, projectile
    const InventoryItemData* textureType = nullptr;  // texture: its kind picks the model variants

    // Sets the record's fields; the bonus percentages become 0.
    MergeCharacterData& Init(const std::string& characterName, const InventoryItemData* mainType,
                             const InventoryItemData* weaponType, const InventoryItemData* textureType,
                             const RarityData::RarityColorValue& rarity, const MythicalAddData& mythicalAddData,
                             const AddStatsData& addStatsData);
    // Copies the eight record fields of a battle record.
    MergeCharacterData& Init(const BattleCharacterData& data);

protected:
    enum class Bonus { Copied, Zeroed };
    // Copies the record fields of another record; its bonus percentages too, or they become 0.
    void CopyRecordFields(const MergeCharacterData& data, Bonus bonus);
};
