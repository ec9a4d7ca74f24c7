#pragma once
#include "battle/HPController.h"
#include "engine/core/Event.h"

class BattleCharacterController;

// The unit's hit points: lowered by each blow; at 0 or below the unit dies.
class Damagable : public engine::Component {
public:
    engine::Ref<HPController> _hpController;
    float hp = 0.0f;
    bool isGodMode = false;
    engine::Event<BattleCharacterController*> OnDie;  // with the attacker whose blow killed

    float Hp() const { return hp; }
    void Setup(float hp, bool isPlayerArmy);
    // Lowers the hit points, shows the bar and a pop-up, plays the hit sound; a dead unit takes no blows.
    void Damage(BattleCharacterController* attacking, float damage, bool isCrit);
    void ShowHPbar();
    void HideHPbar();
};
