/*
 * Turns the three items, the rarity and the added stats of a record into battle values. Calculate
 * first overwrites the stats with fresh base values, then applies the percentage bonuses, and sums
 * the power last. Because it starts from the record again, it can be repeated without bonuses
 * piling up.
 */
#include "characters/BattleCharacterData.h"

#include "engine/math/MathUtil.h"
#include "engine/random/Random.h"

namespace {

// 200 with a bonus of 10 becomes 220; a negative bonus reduces the value and 0 leaves it alone.
float WithBonus(float value, float bonusPercent) { return value + (value / 100.0f) * bonusPercent; }

}  // namespace

BattleCharacterData& BattleCharacterData::Init(const MergeCharacterData& data) {
    // The record comes first, because Calculate dereferences its three item pointers.
    CopyRecordFields(data, Bonus::Copied);
    Calculate();
    return *this;
}

void BattleCharacterData::Calculate() {
    const InventoryItemData& body = *mainType;
    const InventoryItemData& weapon = *weaponType;
    const InventoryItemData& texture = *textureType;
    const AddStatsData& added = addStatsData;

    isRange = weapon.isRange;
    // the enumeration value, never a list position
    const float r = static_cast<float>(static_cast<int>(rarity.rarity) + 1);
    // The divisor counts the items only, so an added stat contributes a third of itself. Items of
    // 90, 120 and 150 with 30 added give 130, which a rarity value of 1 doubles to 260.
    hp = ((weapon.hp + body.hp + texture.hp) + added.hp) / 3.0f * r;
    damage = ((body.damage + weapon.damage + texture.damage) + added.damage) / 3.0f * r;
    critChance = (body.criticalChance + weapon.criticalChance + texture.criticalChance + added.critChance) / 3.0f;
    critCoef =
        (body.criticalDamageCoef + weapon.criticalDamageCoef + texture.criticalDamageCoef + added.critCoef) / 3.0f;
    cooldown = (body.cooldown + weapon.cooldown + texture.cooldown + added.cooldown) / 3.0f;
    moveSpeed = (body.moveSpeed + weapon.moveSpeed + texture.moveSpeed + added.moveSpeed) / 3.0f;
    ultimateCooldown =
        (body.ultimateCooldown + weapon.ultimateCooldown + texture.ultimateCooldown + added.ultimateCooldown) / 3.0f;
    // This scales the values in place, so it must run once per fresh calculation, and before the
    // power, which is built from the raised hp and damage.
    CalculateBuff();
    power = CalculatePower();
}

void BattleCharacterData::CalculateBuff() {
    const AddStatsData& bonus = bonusStatsData;
    hp = WithBonus(hp, bonus.hp);
    damage = WithBonus(damage, bonus.damage);
    ultimateCooldown = WithBonus(ultimateCooldown, bonus.ultimateCooldown);
    cooldown = WithBonus(cooldown, bonus.cooldown);
    moveSpeed = WithBonus(moveSpeed, bonus.moveSpeed);
    critChance = WithBonus(critChance, bonus.critChance);
    critCoef = WithBonus(critCoef, bonus.critCoef);
}

int BattleCharacterData::CalculatePower() const { return engine::RoundToInt(hp + damage); }

int BattleCharacterData::FullCalculatePower() {
    Calculate();
    return power;
}

// A chance of 25 succeeds on the draws 0 to 24; 0 never succeeds, and 100 or more always does.
bool BattleCharacterData::IsCrit() const { return critChance > static_cast<float>(engine::Random::Range(0, 100)); }
