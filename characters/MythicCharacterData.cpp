/*
 * Copies the record first, because Calculate works on the copied fields.
 */
#include "characters/MythicCharacterData.h"

MythicCharacterData& MythicCharacterData::Init(const BattleCharacterData& data) {
    CopyRecordFields(data, Bonus::Zeroed);
    Calculate();
    return *this;
}
