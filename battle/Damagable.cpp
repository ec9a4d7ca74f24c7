/*
 * Applies blows to a unit's hit points and passes the result to its bar and the hit sound. Death
 * is announced through OnDie, at most once per Setup as long as hp is not raised elsewhere.
 */
#include "battle/Damagable.h"

#include "engine/random/Random.h"
#include "foundation/SoundController.h"

void Damagable::Setup(float value, bool isPlayerArmy) {
    hp = value;
    if (_hpController) _hpController->Setup(hp, hp, isPlayerArmy);
}

void Damagable::Damage(BattleCharacterController* attacking, float damage, bool isCrit) {
    // a blow whose clip began before the target died would run the death again and inflate the tally
    if (isGodMode || hp <= 0.0f) return;
    hp -= damage;
    // The result is not clamped: 30 hit points less 50 leaves -20, which also goes to the bar.
    if (hp <= 0.0f) {
        OnDie(attacking);
        HideHPbar();
    }
    if (_hpController) _hpController->SetValue(hp, isCrit, true);
    using Key = SoundController::SoundKey;
    if (SoundController* sound = SoundController::Instance()) {
        const Key key = isCrit ? Key::OnCriticalHit
                               : static_cast<Key>(static_cast<int>(Key::OnCharacterAttack1) + engine::Random::Range(0, 9));
        sound->PlaySingleSound(key);
    }
}

void Damagable::ShowHPbar() {
    if (_hpController) _hpController->Show();
}

void Damagable::HideHPbar() {
    if (_hpController) _hpController->Hide();
}
