/*
 * Scales the stored damage by the critical and element factors, hands the result to the target and
 * adds it to the running total of the attacker's side.
 */
#include "battle/Attacking.h"

#include "battle/BattleCharacterController.h"
#include "battle/BattleLevelController.h"
#include "battle/Taptic.h"
#include "foundation/DataHolder.h"

namespace {
ElementData::ElementType BodyElement(const BattleCharacterController& unit) {
    const auto& data = unit.battleData;
    return data && data->mainType ? data->mainType->element : ElementData::ElementType::None;
}
}  // namespace

float Attacking::BlowValue(float damage, float critCoef, const ElementData& elements, ElementData::ElementType attacker,
                           ElementData::ElementType target) {
    // The factors multiply: damage 10, critical 1.5 and element factor 2 give 30.
    return damage * critCoef * elements.GetElementDamageCoef(attacker, target);
}

void Attacking::Attack(BattleCharacterController* attacker, BattleCharacterController* target, float critCoef) {
    // Any coefficient other than exactly 1 counts as critical, here and in the flag given to
    // Damage. The tap plays even when the check below drops the blow.
    Taptic::Play(critCoef != 1.0f ? Taptic::Kind::Success : Taptic::Kind::Light);
    // a dead or missing target takes no blow and adds nothing to the tally
    if (!attacker || !target || target->isDeath) return;
    const float value =
        BlowValue(damage, critCoef, DataHolder::Instance()->elementData, BodyElement(*attacker), BodyElement(*target));
    target->Damage(attacker, value, critCoef != 1.0f);
    if (attacker->isPlayerArmy)
        BattleLevelController::direct_dmg_dealt += value;
    else
        BattleLevelController::direct_dmg_get += value;
}
