/*
 * Conducts a battle from the spawned armies to the saved result. SetupBattle must come before
 * StartBattle: it fills the live armies and hooks each unit's death and ultimate events, and
 * StartBattle releases the player's side first. Deaths shrink the live armies until one is empty,
 * which starts the ending, while separate start lists keep the full line-up for the screens and
 * the statistics. An ultimate pauses the field, flies its attacker, strikes the other army and
 * thaws the field again. isSlowTimeNow ties the two together: it blocks a second ultimate and
 * holds back the ending.
 */
#include "battle/BattleLevelController.h"

#include <cmath>

#include "battle/BattleCameraController.h"
#include "battle/CharacterChoiceUIController.h"
#include "battle/Damagable.h"
#include "battle/IPauseObject.h"
#include "battle/Movable.h"
#include "battle/StartCharactersSpawner.h"
#include "battle/UltimateUI.h"
#include "characters/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/CoroutineTemplate.h"
#include "foundation/GameC.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "progression/LocationController.h"
#include "progression/LoseUI.h"
#include "progression/WinUI.h"
#include "services/AnalyticsHelper.h"
#include "services/GlobalDate.h"
#include "services/NativeAdManger.h"

namespace {

using Sound = SoundController::SoundKey;

// Sums what the listed units have left. Fallen units have already been taken off the live lists,
// so they add nothing.
float HitPoints(const BattleLevelController::Army& army) {
    float sum = 0.0f;
    for (const auto& unit : army)
        if (unit && unit->damagable) sum += unit->damagable->hp;
    return sum;
}

}  // namespace

void BattleLevelController::Awake() {
    MonoSingleton::Awake();
    NativeAdManger::StartLevelTime();
    if (!characterChoiceUIController) characterChoiceUIController = engine::FindObjectOfType<CharacterChoiceUIController>();
    ability_usedCount = 0;
    ability_dmg_dealt = direct_dmg_dealt = ability_dmg_get = direct_dmg_get = 0.0f;
}

void BattleLevelController::SetupBattle(const Records& playerArmyData, const Records& enemyArmyData) {
    if (SoundController* sound = SoundController::Instance()) {
        sound->StopAllAmbiantSound();
        sound->PlayAmbiantSound(Sound::ArenaFightAmbiant);
    }
    if (!spawner) return;
    playerArmy = spawner->SpawnPlayerArmy(playerArmyData);
    enemyArmy = spawner->SpawnEnemyArmy(enemyArmyData);
    playerStartArmyData = playerArmyData;
    enemyStartArmyData = enemyArmyData;
    // Copies taken before anyone falls: OnCharacterDie erases from the live armies, while the end
    // screens must still show the whole line-up.
    playerStartArmy = playerArmy;
    enemyStartArmy = enemyArmy;
    if (ultimateUI) ultimateUI->Setup(playerArmy);
    engine::Ref<BattleLevelController> self(this);
    for (const Army* army : {&playerArmy, &enemyArmy})
        for (const auto& unit : *army) {
            // The token is known only after Add returns, yet the handler needs it to remove
            // itself, so both share it through a pointer.
            auto dieToken = std::make_shared<engine::Event<BattleCharacterController*>::Token>();
            *dieToken = unit->OnDie.Add([self, dieToken, unit](BattleCharacterController* dead) {
                // the handler leaves the unit's event at the first death
                if (unit) unit->OnDie.Remove(*dieToken);
                if (self) self->OnCharacterDie(dead);
            });
            unit->OnUseUlta.Add([self](BattleCharacterController* attacking) {
                if (self) self->BlackEffect(attacking);
            });
        }
}

// Takes a snapshot of the active components that can be paused, so the armies must be spawned by
// now; objects created later are not reached by PauseOn. The cast is needed because the search
// returns plain components.
void BattleLevelController::StartBattle() {
    StartRoutine(StartArmies());
    pauseObjects.clear();
    for (engine::Component* component : engine::FindObjectsOfType<engine::Component>())
        if (component->isActiveAndEnabled() && dynamic_cast<IPauseObject*>(component)) pauseObjects.emplace_back(component);
}

engine::Routine BattleLevelController::StartArmies() {
    co_await engine::WaitForSeconds(1.0);
    // units started before their floor is baked would never walk
    co_await engine::WaitUntil([] {
        // A level with no location controller has no bake to wait for and goes on at once.
        LocationController* location = LocationController::Instance();
        return !location || location->IsBaked();
    });
    if (isBattleEnd) co_return;
    // The camera gets the member list itself, so its centre follows the units as they fall.
    if (cameraController) cameraController->AutoCenterLook(playerArmy);
    // Walks a copy, so that a change to the member list during the loop cannot invalidate it.
    for (const auto& unit : Army(playerArmy))
        if (unit) unit->StartBattle();
    // The enemies set off four seconds after the player's units, at least five after StartBattle.
    // The end is tested again after the wait, since the battle may be over by then.
    co_await engine::WaitForSeconds(4.0);
    if (isBattleEnd) co_return;
    if (cameraController) cameraController->AutoCenterLook(playerArmy, enemyArmy);
    for (const auto& unit : Army(enemyArmy))
        if (unit) unit->StartBattle();
}

void BattleLevelController::StopBattle() {
    for (const Army* army : {&playerArmy, &enemyArmy})
        for (const auto& unit : Army(*army))
            if (unit) unit->StopBattle();
}

// An object destroyed since the snapshot yields a null pointer, for which the cast also gives
// null, and is skipped.
void BattleLevelController::PauseOn() {
    for (const auto& object : pauseObjects)
        if (auto* pausable = dynamic_cast<IPauseObject*>(object.Get())) pausable->PauseOn();
}

void BattleLevelController::PauseOff() {
    for (const auto& object : pauseObjects)
        if (auto* pausable = dynamic_cast<IPauseObject*>(object.Get())) pausable->PauseOff();
}

// The unit must leave its army before CheckToWin, which looks only at whether a list is empty.
// References to destroyed units are cleared from the same list on the way.
void BattleLevelController::OnCharacterDie(BattleCharacterController* charater) {
    Army& army = charater->isPlayerArmy ? playerArmy : enemyArmy;
    std::erase_if(army, [charater](const auto& unit) { return !unit || unit.Get() == charater; });
    CheckToWin();
}

void BattleLevelController::CheckToWin() {
    // the end runs once, even when the last units of both armies fall within its wait
    if (isBattleEnd) return;
    // The enemy army is tested first, so if both lists are empty the player wins.
    if (enemyArmy.empty())
        StartRoutine(EndWaitEffect(true));
    else if (playerArmy.empty())
        StartRoutine(EndWaitEffect(false));
}

// The outcome is fixed on entry, while deaths during the wait still change the live armies that
// CountResult reads.
engine::Routine BattleLevelController::EndWaitEffect(bool value) {
    isBattleEnd = true;
    if (ultimateUI) ultimateUI->Hide();
    while (true) {
        // Sampled before the wait, so the loop ends only after a full second that began with no
        // ultimate running. If the flag clears after 1.5 seconds, the samples at 0 and 1 see it
        // set, the one at 2 sees it clear, and the screens appear at 3.
        const bool ultimateRunning = isSlowTimeNow;
        co_await engine::WaitForSeconds(1.0);
        if (!ultimateRunning) break;
    }
    ShowEndScreens(value);
    StopBattle();
    CountResult(value);
}

BattleLevelController::EndScreens BattleLevelController::ResultScreens(MenuUI& menu) const {
    return {menu.winUI.Get(), menu.loseUI.Get()};
}

// Both screens receive the data but only the matching one is shown. Without a menu both are null,
// and the game is still told that the level has ended.
void BattleLevelController::ShowEndScreens(bool won) {
    MenuUI* menu = MenuUI::Instance();
    const EndScreens screens = menu ? ResultScreens(*menu) : EndScreens{};
    std::vector<engine::Ref<CharacterUIPrefab>> cards;
    if (ultimateUI) cards = ultimateUI->selectedCharactersUI;
    std::vector<std::shared_ptr<engine::RenderTexture>> enemyPortraits;
    if (characterChoiceUIController) enemyPortraits = characterChoiceUIController->selectedEnemyArmyTextures;
    for (Harlix::UI::BattleEndScreenUI* screen : {screens.win, screens.lose})
        if (screen) screen->SetData(playerStartArmy, cards, enemyStartArmy, enemyPortraits);
    if (GameC* game = GameC::Instance()) game->LevelEnd(won);
    if (Harlix::UI::BattleEndScreenUI* shown = won ? screens.win : screens.lose) shown->Show();
}

// Saves the counters first, then reports. The tutorial flag is set after a defeat too, so units
// set up from then on get no tutorial boost.
void BattleLevelController::CountResult(bool won) {
    SaveLoadData& save = SLS::Data();
    if (won) save.ValuesData.battleWinCount.SetValue(save.ValuesData.battleWinCount.Value() + 1);
    save.ValuesData.allBattleCount.SetValue(save.ValuesData.allBattleCount.Value() + 1);
    save.GameData.isFirstBattleEnd.SetValue(true);
    save.FTUEData.isMainTutorialEnd.SetValue(true);
    save.FTUEData.Save();
    save.ValuesData.Save();
    save.GameData.Save();

    AnalyticsHelper::LevelResult result;
    result.random = characterChoiceUIController && characterChoiceUIController->isRandomSelect;
    result.units = static_cast<int>(playerStartArmyData.size());
    result.enemyUnits = static_cast<int>(enemyStartArmyData.size());
    // Start records less the units still listed: 5 records with 2 units standing give 3 lost.
    result.unitsLost = result.units - static_cast<int>(playerArmy.size());
    result.unitsKilled = result.enemyUnits - static_cast<int>(enemyArmy.size());
    result.abilityUsed = ability_usedCount;
    result.abilityDmgDealt = ability_dmg_dealt;
    result.directDmgDealt = direct_dmg_dealt;
    result.abilityDmgGet = ability_dmg_get;
    result.directDmgGet = direct_dmg_get;
    result.playerHp = HitPoints(playerArmy);
    result.enemyHp = HitPoints(enemyArmy);
    NativeAdManger* ads = NativeAdManger::Instance();
    if (won) {
        if (ads) ads->LevelSueccessStat(GlobalDate::Level());
        AnalyticsHelper::Level_Completed(AnalyticsHelper::ArmyOf(playerStartArmyData), AnalyticsHelper::ArmyOf(enemyStartArmyData), result);
        SoundController::PlayOnce(Sound::OnWinUIShowJingle);
        SoundController::PlayOnce(Sound::OnWinUIShowApplaunse);
    } else {
        if (ads) ads->LevelFailStat(GlobalDate::Level());
        AnalyticsHelper::Level_Failed(AnalyticsHelper::ArmyOf(playerStartArmyData), AnalyticsHelper::ArmyOf(enemyStartArmyData), result);
    }
}

// --- the ultimate

engine::GameObject* BattleLevelController::MakeEffect(const engine::Prefab& effect, const glm::vec3& at,
                                                      engine::Transform* parent) {
    // An unset prefab gives null, which callers must accept. The position is set after parenting,
    // so the effect stands at the given point whatever its parent.
    engine::GameObject* go = effect ? engine::Instantiate(effect, parent) : nullptr;
    if (go) go->transform()->SetPosition(at);
    return go;
}

// Refuses while another ultimate runs and does not queue the request. Returns true only when the
// sequence was started.
bool BattleLevelController::BlackEffect(BattleCharacterController* attacking) {
    if (isSlowTimeNow || !attacking) return false;
    ++ability_usedCount;
    SoundController::PlayOnce(engine::Random::Range(0, 2) == 0 ? Sound::OnUltimateUse1 : Sound::OnUltimateUse2);
    StartRoutine(Ultimate(attacking));
    return true;
}

// Takes a Ref by value because the routine outlives the call and the attacker may vanish during
// its waits. Once the field is paused, each way out must lead to FinishUltimate, or the field
// would stay frozen.
engine::Routine BattleLevelController::Ultimate(engine::Ref<BattleCharacterController> attacking) {
    const Army targets = OpposingArmy(*attacking.Get());
    isSlowTimeNow = true;
    PauseOn();
    Taptic::Play(megaAttackOnStartTaptic);
    // Comes after PauseOn, so the attacker's animators run at normal speed for the flight whatever
    // the pause did to them.
    for (engine::Animator* animator : attacking->gameObject()->GetComponentsInChildren<engine::Animator>()) animator->SetSpeed(1.0f);
    attacking->SetAnimationsNow(Animations::FlyCast, 0.0f);
    const glm::vec3 start = attacking->transform()->position();
    engine::Ref<engine::GameObject> flyAttached =
        MakeEffect(engine::Random::Pick(megaAttackFlyConnentedParticle), start, attacking->transform());
    engine::Ref<engine::GameObject> flyLoose = MakeEffect(engine::Random::Pick(megaAttackFlyNoConnentedParticle), start, nullptr);
    engine::NavMeshAgent* agent = attacking->movable ? attacking->movable->agent.Get() : nullptr;
    // The navigation agent is off while the tween moves the body vertically, and comes back on at
    // landing.
    if (agent) agent->SetEnabled(false);
    if (cameraController) cameraController->EnableFog(attacking.Get());

    const int pulses = static_cast<int>(megaAttackUpTime - megaAttackOnFlyTapticCooldown) + 1;
    const Taptic::Kind flyPulse = megaAttackOnFlyTaptic;
    CoroutineTemplate::WaitAndDoCoroutine(this, megaAttackOnFlyTapticCooldown * static_cast<float>(pulses),
                                          [flyPulse] { Taptic::Play(flyPulse); });
    const float up = megaAttackUpValue, downTime = megaAttackDownTime;
    engine::Transform* body = attacking->transform();
    // At the top of the flight the descent is started and both flight effects are destroyed.
    engine::DOMove(body, start + glm::vec3(0.0f, up, 0.0f), megaAttackUpTime).OnComplete([body, start, downTime, flyAttached, flyLoose] {
        engine::DOMove(body, start, downTime).SetEase(engine::Ease::OutBack);
        for (const auto& effect : {flyAttached, flyLoose})
            if (effect) engine::Destroy(effect.Get());
    });

    // Resumes 0.4 seconds before the descent tween ends, because OutBack overshoots its end value
    // and then settles, so the body reaches the ground earlier. With 1 second up and 0.5 down the
    // wait is 1.1; very short times are clamped to zero.
    co_await engine::WaitForSeconds(std::max(0.0f, megaAttackUpTime + megaAttackDownTime - 0.4f));
    if (!attacking) {
        FinishUltimate(nullptr);
        co_return;
    }
    const float squash = megaAttackCharacterScaleValue;
    // Read before the squash so the second tween can restore it: a height of 1.2 with a squash of
    // 0.3 goes to 0.9 and back to 1.2.
    const float height = body->localScale().y;
    engine::DOScaleY(body, height - squash, 0.3f).SetEase(engine::Ease::OutElastic).OnComplete([body, height] {
        engine::DOScaleY(body, height, 0.5f);
    });
    if (agent) agent->SetEnabled(true);
    Taptic::Play(megaAttackOnLandTaptic);
    if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(megaAttackLandCameraShake);

    const glm::vec3 landing = body->position();
    // A unit with no data or no weapon type counts as a melee fighter and strikes once, at the
    // landing.
    if (!attacking->data || !attacking->data->weaponType || !attacking->data->weaponType->isRange) {
        for (const auto& effect : megaAttackLandParticle) MakeEffect(effect, landing, transform());
        for (const auto& effect : megaAttackEnemyParticle)
            for (const auto& target : targets)
                if (target) MakeEffect(effect, target->transform()->position(), transform());
        UltimateStrike(attacking.Get());
        FinishUltimate(attacking.Get());
        co_return;
    }
    // ranged: one trail per unit of the other army, a strike at each arrival, the thaw after the last
    const glm::vec3 above = landing + glm::vec3(0.0f, 1.0f, 0.0f);
    for (const auto& effect : megaAttackLandParticle) MakeEffect(effect, above, transform());
    // Counts the trails still in flight. It is shared because the arrivals come after this routine
    // has ended.
    auto pending = std::make_shared<int>(0);
    engine::Ref<BattleLevelController> self(this);
    for (const auto& target : targets) {
        if (!target) continue;
        engine::GameObject* trail = MakeEffect(engine::Random::Pick(megaAttackTrailParticle), above, nullptr);
        // With no trail prefab an empty object flies instead, so the strike and the count still
        // happen.
        if (!trail) trail = engine::GameObject::Create("UltimateTrail");
        trail->transform()->SetPosition(above);
        ++*pending;
        engine::Ref<engine::GameObject> trailRef(trail);
        // The tween is speed based, so megaAttackTrailMoveSpeed is a rate: a target 10 units away
        // at a rate of 5 is reached after 2 seconds. The destination is fixed at launch.
        engine::DOMove(trail->transform(), target->transform()->position() + glm::vec3(0.0f, 1.0f, 0.0f), megaAttackTrailMoveSpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, attacking, trailRef, pending] {
                if (!self) return;
                for (const auto& effect : self->megaAttackEnemyParticle)
                    self->MakeEffect(effect, trailRef ? trailRef->transform()->position() : glm::vec3(0.0f), self->transform());
                // Strikes the whole opposing army, not just the unit this trail flew to: three
                // trails mean three strikes on whoever still stands. An attacker gone by now makes
                // it do nothing.
                self->UltimateStrike(attacking.Get());
                if (trailRef) engine::Destroy(trailRef.Get());
                if (--*pending == 0) self->FinishUltimate(attacking.Get());
            });
    }
    // against an army with nobody left there is no trail, and the field must still thaw
    if (*pending == 0) FinishUltimate(attacking.Get());
}

// An enemy's ultimate hits at half strength: damage 40 with a coefficient of 1.5 gives 60 for a
// player's unit and 30 for an enemy.
void BattleLevelController::UltimateStrike(BattleCharacterController* attacking) {
    if (!attacking || attacking->isDeath || !attacking->battleData) return;
    const float value = attacking->battleData->damage * attacking->battleData->critCoef * (attacking->isPlayerArmy ? 1.0f : 0.5f);
    Taptic::Play(megaAttackOnDamageEnemyTaptic);
    // Walks a copy because a blow may kill, and the death handler erases the unit from the live
    // army.
    for (const auto& unit : Army(OpposingArmy(*attacking))) {
        if (!unit || unit->isDeath) continue;
        // The statistics below add the full value of the blow, even when the unit had fewer hit
        // points left.
        unit->Damage(attacking, value, true);
        (attacking->isPlayerArmy ? ability_dmg_dealt : ability_dmg_get) += value;
    }
}

// Accepts null for an attacker that no longer exists. The field thaws at once, but the flag stays
// up one more second, during which BlackEffect refuses a new ultimate and EndWaitEffect keeps
// waiting.
void BattleLevelController::FinishUltimate(BattleCharacterController* attacking) {
    PauseOff();
    if (cameraController) cameraController->DisableFog(attacking);
    engine::Ref<BattleLevelController> self(this);
    CoroutineTemplate::WaitAndDoCoroutine(this, 1.0f, [self] {
        if (self) self->isSlowTimeNow = false;
    });
}
