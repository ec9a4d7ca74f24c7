#pragma once
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "arena/ArenaChoiceCell.h"
#include "characters/BattleCharacterData.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "foundation/DataHolderAssets.h"
#include "foundation/MonoSingleton.h"
#include "services/RemoteConfigData.h"

namespace Raids {

// Draws the arena opponents: armies of Epic-or-better characters whose power lies near a target
// that follows the player's strength and rises with every arena win, each with its reward.
class ArenaBattleEnemyGenerator : public MonoSingleton<ArenaBattleEnemyGenerator> {
public:
    using EnemyInRaidWeighted = RemoteConfigData::EnemyInRaidWeighted;

    // armies drawn per opponent; the nearest to the target is kept
    static constexpr int CandidateCount = 100;

    engine::Prefab raidCellPrefab;  // an opponent card (ArenaChoiceCell)
    engine::Ref<engine::Transform> cellsHolder;
    int raidsCount = 3;
    std::vector<engine::Ref<ArenaChoiceCell>> raidCells;  // the cards of the last generation
    // the assets read; DataHolder's when unset
    const DataHolderAssets* assets = nullptr;

    // Draws new opponents and lays out their cards, one per frame; a running generation stops.
    void Generate();
    // One army near the target power; a targetPowerDebug other than -1 replaces the target.
    std::vector<BattleCharacterData> GenerateArmy(float targetPowerDebug = -1.0f);
    // One reward per army, by the army's power within the arena's reward range.
    std::vector<int> CalculateRewards(std::vector<std::vector<BattleCharacterData>>& armies);

    // The target: base plus the bonus of every arena win minus the margin, never below 0.
    static float TargetPower(float basePower, int arenaWins, const RemoteConfigData::BattleCoefValues& coefs);
    // The summed power of the Epic-or-better characters among the three strongest.
    static float BasePower(std::vector<BattleCharacterData> roster);
    // The candidate whose power sum is nearest to the target; the earliest among equals.
    static std::size_t NearestCandidate(const std::vector<int>& powerSums, float target);
    // A reward spread over [x, y] by where the power lies between the weakest and the strongest army.
    static int RewardByPower(int power, int minPower, int maxPower, glm::vec2 range);
    // The urn draw of an army's size: each count as often as its weight; 0 from an empty urn.
    static int DrawEnemyCount(const std::vector<EnemyInRaidWeighted>& enemyInRaid);

private:
    const DataHolderAssets& Assets() const;
    // The player's characters as battle records, strongest first.
    std::vector<BattleCharacterData> PlayerRoster() const;
    // The base power, computed again while it is unknown or 0, and the target from it.
    float CalculateTargetPower();
    engine::Routine GenerationRoutine();

    engine::RoutineHandle generation_;
};

}  // namespace Raids
