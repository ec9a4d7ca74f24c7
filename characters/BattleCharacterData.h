#pragma once
#include "characters/MergeCharacterData.h"

// A character with its battle stats, recomputed from the items and added stats on every Calculate.
class BattleCharacterData : public MergeCharacterData {
public:
    bool isRange = false;
    float hp = 0.0f;
    int power = 0;
    float damage = 0.0f;
    float ultimateCooldown = 0.0f;
    float cooldown = 0.0f;
    float moveSpeed = 0.0f;
    float critChance = 0.0f;  // percent
    float critCoef = 0.0f;

    // Copies the record fields of a character and computes its stats.
    BattleCharacterData& Init(const MergeCharacterData& data);
    // Recomputes the nine values from the record.
    void Calculate();
    // Applies the bonus percentages to the seven stats.
    void CalculateBuff();
    // The power of the current values, without recomputing.
    int CalculatePower() const;
    // Recomputes, then returns the power.
    int FullCalculatePower();
    // One critical-hit test against an integer drawn from 0 to 99.
    bool IsCrit() const;
};
