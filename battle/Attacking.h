#pragma once
#include "characters/ElementData.h"
#include "engine/core/Component.h"

class BattleCharacterController;

// Turns one blow of its unit into damage on the target.
class Attacking : public engine::Component {
public:
    float damage = 0.0f;  // an ordinary blow before the critical and element factors

    void Setup(float value) { damage = value; }
    // The blow: a haptic tap, the damage (with the two bodies' element coefficient) and the battle's tally.
    void Attack(BattleCharacterController* attacking, BattleCharacterController* target, float critCoef);

    // damage x critical coefficient x the element factor of the attacker's body against the target's
    static float BlowValue(float damage, float critCoef, const ElementData& elements, ElementData::ElementType attacker,
                           ElementData::ElementType target);
};
