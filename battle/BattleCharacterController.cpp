/*
 * Runs a unit through a battle with a few routines that share curEnemy, isAttackNow, isPaused and
 * isDeath. SetData fills the record and the sibling components and calls Setup, which builds the
 * model and subscribes to its clip events; StartBattle needs both done. Targeting then writes
 * curEnemy, the walking routine hands it to movable, and the attack routine starts clips whose
 * events strike, fire shots and release isAttackNow. Damage goes through damagable, whose OnDie
 * leads back to Die. Targets come from a shared, sorted list of active units that enabling and
 * disabling maintain.
 */
#include "battle/BattleCharacterController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/Attacking.h"
#include "battle/AnimsCatcher.h"
#include "battle/BattleLevelController.h"
#include "battle/BodyRagdollController.h"
#include "battle/Bullet.h"
#include "battle/Damagable.h"
#include "battle/Movable.h"
#include "battle/RagdollController.h"
#include "characters/Animations.h"
#include "characters/model/ModelKit.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/SaveLoadSystem.h"
#include "tutorial/FTUEData.h"

namespace {
std::vector<engine::Ref<BattleCharacterController>>& Units() {
    static std::vector<engine::Ref<BattleCharacterController>> units;
    return units;
}
// the main tutorial's battle, in which the player's side is much stronger
bool IsTutorialBattle() { return !SLS::Data().FTUEData.isMainTutorialEnd.Value(); }
}  // namespace

// The sibling components are looked up here because SetData hands them their values later. The
// death handler captures a Ref, not a bare this, so a call after the unit is gone does nothing.
void BattleCharacterController::Awake() {
    MergeCharacter::Awake();
    damagable = gameObject()->GetComponent<Damagable>();
    attacking = gameObject()->GetComponent<Attacking>();
    movable = gameObject()->GetComponent<Movable>();
    if (damagable) {
        engine::Ref<BattleCharacterController> self(this);
        dieToken_ = damagable->OnDie.Add([self](BattleCharacterController* attacker) {
            if (self) self->Die(attacker);
        });
    }
}

// Keeps the shared list sorted by creation index, whatever order units are enabled in: with 3 and
// 8 listed, a unit of index 5 goes between them. Stale references are dropped first because the
// search dereferences each entry.
void BattleCharacterController::OnEnable() {
    auto& units = Units();
    std::erase_if(units, [](const auto& unit) { return !unit; });
    const long long order = gameObject()->creationIndex();
    const auto at = std::find_if(units.begin(), units.end(), [order](const auto& unit) {
        return unit->gameObject()->creationIndex() > order;
    });
    units.emplace(at, this);
}

void BattleCharacterController::OnDisable() {
    std::erase_if(Units(), [this](const auto& unit) { return !unit || unit.Get() == this; });
}

// Returns the shared list itself, not a copy, so a caller must not enable or disable units while
// looping over it. Dead units stay listed until their object is deactivated, so callers test
// isDeath themselves.
const std::vector<engine::Ref<BattleCharacterController>>& BattleCharacterController::ActiveUnits() {
    std::erase_if(Units(), [](const auto& unit) { return !unit; });
    return Units();
}

void BattleCharacterController::OnDestroy() {
    if (animsCatcher) {
        animsCatcher->OnAttackEvent.Remove(attackToken_);
        animsCatcher->OnBulletSpawnEvent.Remove(bulletToken_);
        animsCatcher->OnDamageEnemyEvent.Remove(attackEndToken_);
    }
    if (damagable) damagable->OnDie.Remove(dieToken_);
}

// Uses the enum's numeric value: with a step of 0.1, value 2 gives 1 + 0.1 * 2 = 1.2.
float BattleCharacterController::RaritySize(RarityData::RarityEnum rarity, float step) {
    return 1.0f + step * static_cast<float>(static_cast<int>(rarity));
}

// Does not test the tutorial flag itself; SetData does. The bonuses are derived from the already
// computed damage and hp, so Calculate must have run before, and it runs again to take them in.
// With damage 10, a player unit gains 30. Each call adds to addStatsData, so a second call on the
// same record would add more.
void BattleCharacterController::ApplyTutorialBoost(BattleCharacterData& data, bool isPlayer) {
    if (isPlayer) {
        data.addStatsData.damage += data.damage * 3.0f;
        data.addStatsData.hp += data.hp * 2.0f;
        data.Calculate();
    } else {
        data.addStatsData.damage += engine::Random::Range(1.0f, 3.0f);
        data.addStatsData.hp += data.hp * 2.0f;
        data.Calculate();
        // UltimateTimer waits for this cooldown, and an infinite wait keeps the enemy from using
        // its ultimate.
        data.ultimateCooldown = std::numeric_limits<float>::infinity();
    }
}

// The negated comparison is deliberate: a NaN length fails every comparison and so takes the
// fallback, while an infinite one is caught by isfinite. From (0,0,0) to (3,0,4) the length is 5
// and the result (0.6, 0, 0.8).
glm::vec3 BattleCharacterController::DeathImpulseDirection(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 direction = to - from;
    const float length = glm::length(direction);
    // killer and victim on one spot (or a broken position): push backwards, never a NaN impulse
    if (!(length > 1e-4f) || !std::isfinite(length)) return glm::vec3(0.0f, 0.0f, -1.0f);
    return direction / length;
}

// The order matters: the boost needs computed stats, and the components must receive the boosted
// ones. isPlayerArmy and the cooldown must be set before Setup, which starts the ultimate timer
// for enemies only.
void BattleCharacterController::SetData(std::shared_ptr<BattleCharacterData> data, bool IsPlayerArmy) {
    battleData = std::move(data);
    isPlayerArmy = IsPlayerArmy;
    battleData->Calculate();
    if (IsTutorialBattle()) ApplyTutorialBoost(*battleData, isPlayerArmy);
    if (damagable) damagable->Setup(battleData->hp, isPlayerArmy);
    if (attacking) attacking->damage = battleData->damage;
    if (movable) movable->Setup(battleData->moveSpeed);
    auto plain = std::make_shared<MergeCharacterData>();
    plain->Init(*battleData);
    Setup(std::move(plain));
    SetAnimations(Animations::Idle);
    // Replaces the distance Setup took from the weapon type with one chosen by the battle record.
    curOffset = battleData->isRange ? rangeFightDistance : closeFightDistance;
}

// The base call comes first because it builds the model that the rest searches. AnimsCatcher is
// added to the body before the lookup below, which would otherwise find none on a fresh model.
// Meant to run once per unit, as each token holds a single subscription.
void BattleCharacterController::Setup(std::shared_ptr<MergeCharacterData> record) {
    MergeCharacter::Setup(std::move(record));
    // the body's animator raises the clip events and drives the ragdoll's pose
    engine::Animator* body = animationController ? animationController->mainAnimator.Get() : nullptr;
    if (body) {
        body->gameObject()->GetOrAddComponent<AnimsCatcher>();
        auto* ragdoll = body->gameObject()->GetOrAddComponent<BodyRagdollController>();
        ragdoll->animator = body;
        ragdoll->Build();
    }
    if (ragdollController) ragdollController->Init();
    animsCatcher = gameObject()->GetComponentInChildren<AnimsCatcher>();
    AddOverlay(flickMaterial, true);
    const float size = RaritySize(data ? data->rarity.rarity : RarityData::RarityEnum::Common, scalePerOneRarity);
    engine::DOScale(transform(), size, 0.5f);
    if (animsCatcher) {
        engine::Ref<BattleCharacterController> self(this);
        attackToken_ = animsCatcher->OnAttackEvent.Add([self] {
            if (self) self->OnAnimationAttack();
        });
        bulletToken_ = animsCatcher->OnBulletSpawnEvent.Add([self] {
            if (self) self->OnBulletSpawn();
        });
        attackEndToken_ = animsCatcher->OnDamageEnemyEvent.Add([self] {
            if (self) self->OnAttackEnd();
        });
    }
    curOffset = data && data->weaponType && data->weaponType->isRange ? rangeFightDistance : closeFightDistance;
    // The first cooldown counts from here, not from StartBattle.
    if (!isPlayerArmy) StartRoutine(UltimateTimer());
}

// Appends the material to each renderer's list, keeping those already there. With keepCopies each
// renderer gets its own clone, remembered in flickMaterials, so that fading it in Damage flashes
// this unit alone. Without it the renderers share the material, which suits the grey that is not
// faded here.
void BattleCharacterController::AddOverlay(const std::shared_ptr<engine::Material>& material, bool keepCopies) {
    if (!material) return;
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto copy = keepCopies ? material->Clone() : material;
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
        materials.push_back(copy);
        renderer->SetSharedMaterials(std::move(materials));
        if (keepCopies) flickMaterials.push_back(copy);
    }
}

void BattleCharacterController::SetAnimations(const std::string& key) {
    if (!isAttackNow) MergeCharacter::SetAnimations(key);
}

void BattleCharacterController::SetAnimations(const std::string& key, float time) {
    if (!isAttackNow) MergeCharacter::SetAnimations(key, time);
}

// Clearing the flag also releases AttackRoutine from its wait, so the abandoned strike still costs
// its cooldown.
void BattleCharacterController::SetAnimationsNow(const std::string& key, float time) {
    isAttackNow = false;
    MergeCharacter::SetAnimations(key, time);
}

void BattleCharacterController::StartBattle() {
    StartRoutine(BattleRoutine());
    StartRoutine(AttackRoutine());
    StartRoutine(TargetSearch());
    if (movable) movable->StartMove();
    SetAnimations(Animations::Run);
}

engine::Routine BattleCharacterController::TargetSearch() {
    while (!isDeath) {
        FindEnemy();
        co_await engine::WaitForSeconds(findEnemyTimeout);
    }
}

// Compares straight-line distances to living, enabled units of the other side. When nobody is left
// it returns early and curEnemy keeps its old value.
void BattleCharacterController::FindEnemy() {
    BattleCharacterController* nearest = nullptr;
    float nearestDistance = 0.0f;
    const glm::vec3 here = transform()->position();
    // creation order, and a strict comparison, so the first listed wins a tie
    for (const auto& ref : ActiveUnits()) {
        BattleCharacterController* unit = ref.Get();
        if (!unit->isActiveAndEnabled() || unit->isPlayerArmy == isPlayerArmy || unit->isDeath) continue;
        const float distance = glm::distance(here, unit->transform()->position());
        if (!nearest || distance < nearestDistance) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    if (curEnemy.Get() != nearest) {
        curEnemy = nearest;
        // Must precede the Run request, which SetAnimations would otherwise ignore. Changing
        // target in mid swing therefore abandons that swing.
        isAttackNow = false;
        SetAnimations(Animations::Run);
    }
}

// Refreshes the mover's target each frame and replaces a dead enemy at once, without waiting for
// the next TargetSearch round. A pause only withholds new targets; the loop keeps running.
engine::Routine BattleCharacterController::BattleRoutine() {
    while (!isDeath) {
        if (!curEnemy || curEnemy->isDeath) FindEnemy();
        if (curEnemy && !isPaused && movable) movable->SetTarget(curEnemy->transform(), curOffset);
        co_await engine::NextFrame();
    }
}

engine::Routine BattleCharacterController::AttackRoutine() {
    while (!isDeath) {
        if (movable && movable->isCanAttack && !isAttackNow && !isPaused) {
            // The clip is requested before the flag is raised, since SetAnimations ignores
            // requests while isAttackNow is set.
            SetAnimations(Animations::Attack);
            isAttackNow = true;
            // Released by OnAttackEnd, by a change of target or by SetAnimationsNow. The cooldown
            // starts only then, so the time between strikes is the clip plus the cooldown.
            co_await engine::WaitWhile([this] { return isAttackNow; });
            co_await engine::WaitForSeconds(battleData->cooldown);
        }
        co_await engine::NextFrame();
    }
}

void BattleCharacterController::OnAnimationAttack() {
    // Asked once per swing, so the shake and the damage coefficient agree.
    const bool crit = battleData->IsCrit();
    const float critCoef = crit ? battleData->critCoef : 1.0f;
    if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(crit ? critShakePreset : attackShakePreset);
    if (attacking) attacking->Attack(this, curEnemy.Get(), critCoef);
}

void BattleCharacterController::OnBulletSpawn() {
    BattleCharacterController* target = curEnemy.Get();
    const InventoryItemData* weapon = data ? data->weaponType : nullptr;
    if (!target || !weapon) return;
    const model::ModelKit& kit = modelKit ? *modelKit : model::ModelKit::Default();
    const engine::Prefab& shot = kit.Models(*weapon).bulletModel;
    for (std::size_t i = 0; i < bulletSpawnPoints.size(); ++i) {
        engine::Transform* point = bulletSpawnPoints[i].Get();
        if (!point) continue;
        if (engine::GameObject* bullet = engine::Instantiate(shot, point->position(), point->rotation())) {
            Bullet* flight = bullet->GetOrAddComponent<Bullet>();
            // A positive flight time already on the bullet wins; bulletMoveTime only fills in for
            // zero or less.
            if (flight->moveTime <= 0.0f) flight->moveTime = bulletMoveTime;
            flight->Setup(target);
        }
        // the muzzle effects come from another list, which may be shorter
        if (engine::ParticleSystem* muzzle = GetFireParticle(i)) {
            muzzle->transform()->SetPosition(point->position());
            muzzle->transform()->SetRotation(point->rotation());
            muzzle->Play();
        }
    }
}

void BattleCharacterController::OnAttackEnd() { isAttackNow = false; }

void BattleCharacterController::UseUltimate() { OnUseUlta(this); }

// A request refused because another ultimate is running is not repeated: the unit waits a whole
// cooldown again.
engine::Routine BattleCharacterController::UltimateTimer() {
    while (true) {
        co_await engine::WaitForSeconds(battleData->ultimateCooldown);
        BattleLevelController* battle = BattleLevelController::Instance();
        if (battle && battle->isBattleEnd) co_return;
        UseUltimate();
        if (isDeath) co_return;
    }
}

void BattleCharacterController::StopBattle() {
    StopAllRoutines();
    if (movable) movable->StopMove();
    if (damagable) damagable->HideHPbar();
    if (isDeath) return;
    SetAnimations(Animations::Idle);
    if (engine::Camera* camera = engine::Camera::main()) {
        glm::vec3 look = camera->transform()->position();
        // Looking at a point on the unit's own height turns it without tilting it up towards the
        // camera.
        look.y = transform()->position().y;
        engine::DOLookAt(transform(), look, 1.0f);
    }
}

// Each overlay fades in and out over flickTime, so 0.5 gives a quarter second each way.
void BattleCharacterController::Damage(BattleCharacterController* attacker, float damage, bool isCrit) {
    for (const auto& overlay : flickMaterials) {
        auto flash = engine::Sequence::Create();
        flash.Append(engine::DOFade(overlay, 1.0f, flickTime * 0.5f));
        flash.Append(engine::DOFade(overlay, 0.0f, flickTime * 0.5f));
    }
    if (damagable) damagable->Damage(attacker, damage, isCrit);
}

// isDeath is set before OnDie so that listeners already see a dead unit, and so that StopBattle
// skips the idle pose and the turn. Sink must start after StopBattle, which stops all the unit's
// routines. The death clip goes to the base class directly, past the attack gate.
void BattleCharacterController::Die(BattleCharacterController* attacker) {
    isDeath = true;
    OnDie(this);
    StopBattle();
    isAttackNow = false;
    MergeCharacter::SetAnimations(Animations::Death);
    AddOverlay(grayMaterial, false);
    StartRoutine(Sink());
    if (ragdollController) {
        ragdollController->EnableRagdoll();
        // Without an attacker both points are the unit's own position, so the push takes the fixed
        // backward direction.
        const glm::vec3 from = attacker ? attacker->transform()->position() : transform()->position();
        const glm::vec3 to = damagable ? damagable->transform()->position() : transform()->position();
        ragdollController->AddForce(DeathImpulseDirection(from, to) * kDeathImpulse, engine::ForceMode::Impulse);
    }
}

// The body lies for 10 seconds, then goes down 5 units in another 10, at an even half unit per
// second. The ragdoll is frozen first so that physics does not work against the tween.
// Deactivating the object takes the unit off the active list through OnDisable.
engine::Routine BattleCharacterController::Sink() {
    co_await engine::WaitForSeconds(kSinkDelay);
    if (ragdollController) ragdollController->Freeze();
    engine::DOMove(transform(), transform()->position() - glm::vec3(0.0f, kSinkDepth, 0.0f), kSinkTime)
        .SetEase(engine::Ease::Linear);
    co_await engine::WaitForSeconds(kSinkTime);
    gameObject()->SetActive(false);
}
