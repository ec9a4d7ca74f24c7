#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/IPauseObject.h"
#include "characters/BattleCharacterData.h"
#include "characters/MergeCharacter.h"
#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "foundation/CameraShaker.h"

class AnimsCatcher;
class Attacking;
class Damagable;
class Movable;
class RagdollController;

// One fighting unit: picks the nearest living enemy, walks to it, strikes on its cooldown with
// critical hits and element coefficients, fires its ultimate (enemies on a timer), takes blows and
// falls as a ragdoll. Its mover, attack, hit points and ragdoll sit beside it on the object.
class BattleCharacterController : public MergeCharacter, public IPauseObject {
public:
    // tuning
    float closeFightDistance = 2.0f;
    float rangeFightDistance = 5.0f;
    float scalePerOneRarity = 0.1f;
    float findEnemyTimeout = 1.0f;
    std::shared_ptr<engine::Material> grayMaterial;  // laid over the model at death
    engine::Ref<RagdollController> ragdollController;

    // parts, found when the unit is made
    engine::Ref<Damagable> damagable;
    engine::Ref<Attacking> attacking;
    engine::Ref<Movable> movable;
    engine::Ref<AnimsCatcher> animsCatcher;

    // hit flash
    std::shared_ptr<engine::Material> flickMaterial;
    float flickTime = 0.5f;
    std::vector<std::shared_ptr<engine::Material>> flickMaterials;

    CameraShaker::CameraShakePreset attackShakePreset;
    CameraShaker::CameraShakePreset critShakePreset;
    float bulletMoveTime = 0.25f;  // flight of a ranged weapon's shot

    // battle state
    std::shared_ptr<BattleCharacterData> battleData;
    engine::Ref<BattleCharacterController> curEnemy;
    bool isDeath = false;
    bool isPlayerArmy = false;
    bool isAttackNow = false;
    bool isPaused = false;
    float curOffset = 0.0f;

    engine::Event<BattleCharacterController*> OnDie;      // with the unit itself, when it dies
    engine::Event<BattleCharacterController*> OnUseUlta;  // with the unit itself, when its ultimate is used

    bool IsDeath() const { return isDeath; }
    void SetIsDeath(bool value) { isDeath = value; }
    bool IsPlayerArmy() const { return isPlayerArmy; }

    // The unit's one set-up: stats (boosted in the tutorial battle), hit points, attack, speed, model.
    void SetData(std::shared_ptr<BattleCharacterData> data, bool IsPlayerArmy);
    // Builds the model around a plain copy of the record; called by SetData.
    void Setup(std::shared_ptr<MergeCharacterData> data) override;
    // Ignored while an attack clip plays.
    void SetAnimations(const std::string& key) override;
    void SetAnimations(const std::string& key, float time) override;
    // Plays the key even during an attack clip, which it abandons (the ultimate's flight).
    void SetAnimationsNow(const std::string& key, float time);

    // Starts walking, targeting and attacking.
    void StartBattle();
    // Stops everything; the living turn to the camera and stand.
    void StopBattle();
    // The nearest living enemy becomes the target (ties in creation order).
    void FindEnemy();
    void UseUltimate();

    // The only entry for damage: the flash, then the hit points.
    void Damage(BattleCharacterController* attacking, float damage, bool isCrit);
    // Death: the battle is told, the unit greys, falls as a ragdoll pushed away from its killer, sinks.
    void Die(BattleCharacterController* attacking);

    // clip events
    void OnAnimationAttack();
    void OnBulletSpawn();
    void OnAttackEnd();

    void PauseOn() override { isPaused = true; }
    void PauseOff() override { isPaused = false; }

    // The unit's size at a rarity: one, plus a step per rarity above Common.
    static float RaritySize(RarityData::RarityEnum rarity, float scalePerOneRarity);
    // The tutorial battle's boost of a computed record (nothing once the main tutorial has ended).
    static void ApplyTutorialBoost(BattleCharacterData& data, bool isPlayerArmy);
    // The direction a death's impulse pushes: from the killer to the victim, flat when they stand
    // on one spot.
    static glm::vec3 DeathImpulseDirection(const glm::vec3& from, const glm::vec3& to);

    static constexpr float kDeathImpulse = 5.0f;
    static constexpr float kSinkDelay = 10.0f;
    static constexpr float kSinkTime = 10.0f;
    static constexpr float kSinkDepth = 5.0f;

    // the units on active objects, in creation order (what a scene query lists)
    static const std::vector<engine::Ref<BattleCharacterController>>& ActiveUnits();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine BattleRoutine();
    engine::Routine AttackRoutine();
    engine::Routine TargetSearch();
    engine::Routine UltimateTimer();
    engine::Routine Sink();
    void AddOverlay(const std::shared_ptr<engine::Material>& material, bool keepCopies);

    engine::Event<>::Token attackToken_ = 0, bulletToken_ = 0, attackEndToken_ = 0;
    engine::Event<BattleCharacterController*>::Token dieToken_ = 0;
};
