#pragma once
#include <memory>
#include <vector>

#include "battle/BattleCharacterController.h"
#include "battle/Taptic.h"
#include "engine/core/Engine.h"
#include "foundation/CameraShaker.h"
#include "foundation/MonoSingleton.h"

class BattleCameraController;
class CharacterChoiceUIController;
class StartCharactersSpawner;
class UltimateUI;
class IPauseObject;
class FTUEHelperBattle;

// The ordinary battle of the battle level, from the confirmed army to the end screen: spawns both
// armies, starts them, freezes the field for ultimates, notices the winner and ends the battle once.
// The arena battle changes only what the end hands on and counts (ShowEndScreens, CountResult).
class BattleLevelController : public MonoSingleton<BattleLevelController> {
public:
    using Army = std::vector<engine::Ref<BattleCharacterController>>;
    using Records = std::vector<std::shared_ptr<BattleCharacterData>>;

    engine::Ref<StartCharactersSpawner> spawner;
    engine::Ref<BattleCameraController> cameraController;
    engine::Ref<UltimateUI> ultimateUI;  // the HUD's bar
    engine::Ref<CharacterChoiceUIController> characterChoiceUIController;
    engine::Ref<FTUEHelperBattle> ftueHelperBattle;  // the tutorial's locator

    // the ultimate's tuning
    float megaAttackUpValue = 2.5f;
    float megaAttackUpTime = 0.8f;
    float megaAttackDownTime = 0.35f;
    float megaAttackTrailMoveSpeed = 14.0f;
    float megaAttackCharacterScaleValue = 0.35f;
    std::vector<engine::Prefab> megaAttackFlyConnentedParticle, megaAttackFlyNoConnentedParticle, megaAttackLandParticle,
        megaAttackTrailParticle, megaAttackEnemyParticle;
    CameraShaker::CameraShakePreset megaAttackLandCameraShake{0.4f, 0.5f, 20, 90.0f, true};
    Taptic::Kind megaAttackOnStartTaptic = Taptic::Kind::Medium;
    Taptic::Kind megaAttackOnFlyTaptic = Taptic::Kind::Light;
    float megaAttackOnFlyTapticCooldown = 0.2f;
    Taptic::Kind megaAttackOnLandTaptic = Taptic::Kind::Heavy;
    Taptic::Kind megaAttackOnDamageEnemyTaptic = Taptic::Kind::Success;

    // the live armies (a unit leaves when it dies) and the armies as spawned
    Army playerArmy, enemyArmy, playerStartArmy, enemyStartArmy;
    Records playerStartArmyData, enemyStartArmyData;
    bool isSlowTimeNow = false;
    // what an ultimate freezes; weak, so a model destroyed meanwhile is skipped
    std::vector<engine::Ref<engine::Component>> pauseObjects;
    bool isBattleEnd = false;

    // the current battle's tally, zeroed when the controller is made
    static inline int ability_usedCount = 0;
    static inline float ability_dmg_dealt = 0.0f;
    static inline float direct_dmg_dealt = 0.0f;
    static inline float ability_dmg_get = 0.0f;
    static inline float direct_dmg_get = 0.0f;

    void SetupBattle(const Records& playerArmyData, const Records& enemyArmyData);
    // Players start 1 s later (once the floor is baked), enemies 4 s after them.
    void StartBattle();
    void StopBattle();
    void PauseOn();
    void PauseOff();
    // The ultimate of a unit; ignored while another one runs. True when it starts.
    bool BlackEffect(BattleCharacterController* attacking);
    void OnCharacterDie(BattleCharacterController* charater);
    void CheckToWin();

protected:
    void Awake() override;
    // Hands both armies to the end screens and shows the one of the result.
    virtual void ShowEndScreens(bool won);
    // Counters, flags, saves and reports of the result.
    virtual void CountResult(bool won);

private:
    engine::Routine StartArmies();
    engine::Routine EndWaitEffect(bool value);
    engine::Routine Ultimate(engine::Ref<BattleCharacterController> attacking);
    // one strike of the ultimate on every living unit of the other army
    void UltimateStrike(BattleCharacterController* attacking);
    // the thaw after the last strike (or none): fog off, unlock, and the next ultimate 1 s later
    void FinishUltimate(BattleCharacterController* attacking);
    Army& OpposingArmy(const BattleCharacterController& unit) { return unit.isPlayerArmy ? enemyArmy : playerArmy; }
    engine::GameObject* MakeEffect(const engine::Prefab& effect, const glm::vec3& at, engine::Transform* parent);
};
