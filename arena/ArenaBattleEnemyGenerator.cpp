/*
 * Draws a set of arena opponents and shows each as a card with a reward. Generate starts a
 * coroutine that builds all armies first, because a reward depends on the weakest and strongest
 * army of the set, and then adds one card per frame. Each army is the best of many random
 * candidates, measured against a target made from the player's stored base power and arena wins.
 * The static helpers hold the arithmetic and, apart from the random draw in DrawEnemyCount, depend
 * only on their arguments.
 */
#include "arena/ArenaBattleEnemyGenerator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "characters/EnemyBattleArmyGenerator.h"
#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"

namespace Raids {

namespace {

using RarityEnum = RarityData::RarityEnum;

// the characters of the roster that count for the base power
constexpr std::size_t StrongestCounted = 3;

// Compares enum values, so it relies on RarityEnum being ordered from common to rare, with Epic
// and above after Rare.
bool EpicOrBetter(const BattleCharacterData& record) {
    return static_cast<int>(record.rarity.rarity) > static_cast<int>(RarityEnum::Rare);
}

int PowerSum(const std::vector<BattleCharacterData>& army) {
    int sum = 0;
    for (const BattleCharacterData& record : army) sum += record.power;
    return sum;
}

}  // namespace

// PlayerRoster reads items and rarities through this, so setting `assets` replaces the shared data
// for it.
const DataHolderAssets& ArenaBattleEnemyGenerator::Assets() const {
    return assets ? *assets : *DataHolder::Instance();
}

// With base 100, 4 wins at 5 each and a margin of 10 the target is 100 + 20 - 10 = 110.
float ArenaBattleEnemyGenerator::TargetPower(float basePower, int arenaWins,
                                             const RemoteConfigData::BattleCoefValues& coefs) {
    const float target = basePower + coefs.addPowerValuePerArenaWin * static_cast<float>(arenaWins) -
                         coefs.arenaEnemyFindMinusPower;
    // a negative target would give Mystical opponents negative hit points and damage
    return std::max(0.0f, target);
}

// Takes the roster by value because it sorts it. The rarity test comes after the cut to three, so
// a weaker Epic does not move up to replace a Rare: Epic 50, Rare 40, Epic 30, Epic 20 gives 50 +
// 30 = 80.
float ArenaBattleEnemyGenerator::BasePower(std::vector<BattleCharacterData> roster) {
    std::stable_sort(roster.begin(), roster.end(),
                     [](const BattleCharacterData& a, const BattleCharacterData& b) { return a.power > b.power; });
    float base = 0.0f;
    for (std::size_t i = 0; i < std::min(StrongestCounted, roster.size()); ++i) {
        if (EpicOrBetter(roster[i])) base += static_cast<float>(roster[i].power);
    }
    return base;
}

std::size_t ArenaBattleEnemyGenerator::NearestCandidate(const std::vector<int>& powerSums, float target) {
    std::size_t nearest = 0;
    double nearestDistance = INFINITY;
    for (std::size_t i = 0; i < powerSums.size(); ++i) {
        // Computed in double, since a float cannot hold every int above 16777216 exactly.
        const double distance = std::abs(static_cast<double>(powerSums[i]) - static_cast<double>(target));
        // The strict comparison keeps the earlier of two equals: sums 80 and 120 with target 100
        // give index 0. An empty list also gives 0, so a caller must have at least one candidate
        // before indexing with the result.
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Linear between the two ends: with range (10, 30) and armies from 100 to 200, a power of 150
// gives 20.
int ArenaBattleEnemyGenerator::RewardByPower(int power, int minPower, int maxPower, glm::vec2 range) {
    const float t = engine::InverseLerp(static_cast<float>(minPower), static_cast<float>(maxPower), static_cast<float>(power));
    return engine::RoundToInt(range.x + (range.y - range.x) * t);
}

int ArenaBattleEnemyGenerator::DrawEnemyCount(const std::vector<EnemyInRaidWeighted>& enemyInRaid) {
    long long tickets = 0;
    // A negative weight counts as 0 here and in the loop below; both must treat it alike, or the
    // ticket would not match the total.
    for (const EnemyInRaidWeighted& entry : enemyInRaid) tickets += std::max(0, entry.weight);
    if (tickets <= 0) return 0;
    // the ticket's place in the urn, without filling the urn
    long long ticket = engine::Random::Range(0, static_cast<int>(std::min<long long>(tickets, INT_MAX)));
    for (const EnemyInRaidWeighted& entry : enemyInRaid) {
        // Each entry takes its weight off the ticket, and the one that brings it below 0 wins.
        // With weights 1 and 3, ticket 0 picks the first entry and tickets 1 to 3 the second.
        ticket -= std::max(0, entry.weight);
        if (ticket < 0) return entry.enemyCount;
    }
    return 0;
}

std::vector<BattleCharacterData> ArenaBattleEnemyGenerator::PlayerRoster() const {
    const DataHolderAssets& data = Assets();
    std::vector<BattleCharacterData> roster;
    for (const CharacterSaveData& saved : SLS::Data().CharactersData.characters) {
        // Saved characters that yield no record from the current data are skipped.
        if (const std::optional<MergeCharacterData> record = saved.ToRecord(data.itemsData, data.rarityData)) {
            BattleCharacterData battle;
            battle.Init(*record);
            roster.push_back(battle);
        }
    }
    return roster;
}

// The first positive base is saved and then reused, so later roster changes do not move it and
// further growth comes from the win count. While it is still 0, each call computes and saves it
// again.
float ArenaBattleEnemyGenerator::CalculateTargetPower() {
    ValuesData& values = SLS::Data().ValuesData;
    float base = values.playerStartPowerFromArena.Value();
    // a first look before the player owns an Epic-or-better character must not freeze the base at 0
    if (base <= 0.0f) {
        base = BasePower(PlayerRoster());
        values.playerStartPowerFromArena.SetValue(base);
        values.Save();
    }
    return TargetPower(base, values.arenaBattleWinCount.Value(), RemoteConfigData::Instance()->battleCoefValues);
}

std::vector<BattleCharacterData> ArenaBattleEnemyGenerator::GenerateArmy(float targetPowerDebug) {
    // -1 is an exact marker for "no override"; any other negative value is raised to 0. The marker
    // also decides whether the stored base power may be written, as CalculateTargetPower does
    // that.
    const float target = std::max(0.0f, targetPowerDebug == -1.0f ? CalculateTargetPower() : targetPowerDebug);
    EnemyBattleArmyGenerator* armies = EnemyBattleArmyGenerator::Instance();
    if (!armies || !armies->generatorRule) {
        engine::Log::Error("the arena draws no opponent: no enemy-army generator with a rule in the scene");
        return {};
    }
    const auto& enemyInRaid = RemoteConfigData::Instance()->arenaValues.enemyInArenaBattle.enemyInRaid;
    std::vector<std::vector<BattleCharacterData>> candidates;
    std::vector<int> sums;
    for (int i = 0; i < CandidateCount; ++i) {
        std::vector<BattleCharacterData> army = armies->Generate(DrawEnemyCount(enemyInRaid));
        for (BattleCharacterData& record : army) {
            // Only Mystical characters get random extra stats, up to the target in hit points and
            // a tenth of it in damage. Calculate follows both changes and precedes PowerSum, which
            // reads the record's power.
            if (record.rarity.rarity != RarityEnum::Mystical) continue;
            record.addStatsData.hp += engine::Random::Range(0.0f, target);
            record.addStatsData.damage += engine::Random::Range(0.0f, target / 10.0f);
            record.Calculate();
        }
        sums.push_back(PowerSum(army));
        candidates.push_back(std::move(army));
    }
    const std::size_t chosen = NearestCandidate(sums, target);
    engine::Log::Info(engine::Format("Find power: {0}    FindedPower: {1}", target, sums[chosen]));
    // `sums` and `candidates` grow in step, so one index serves both. CandidateCount is above 0,
    // so there is an entry to move out.
    return std::move(candidates[chosen]);
}

std::vector<int> ArenaBattleEnemyGenerator::CalculateRewards(std::vector<std::vector<BattleCharacterData>>& armies) {
    std::vector<int> powers;
    for (std::vector<BattleCharacterData>& army : armies) powers.push_back(ArenaChoiceCell::CalculatePower(army));
    // min_element on an empty list returns the end iterator, which must not be dereferenced.
    if (powers.empty()) return {};
    const int minPower = *std::min_element(powers.begin(), powers.end());
    const int maxPower = *std::max_element(powers.begin(), powers.end());
    const glm::vec2 range = RemoteConfigData::Instance()->arenaValues.arenaBattlePointRewardMinMax;
    std::vector<int> rewards;
    for (const int power : powers) {
        // Scaled by the lower bound: with range.x = 12 the shift lies between -6 and 4. It is
        // added after the interpolation and not clamped, so a reward can fall outside the
        // configured range.
        const int jitter = engine::RoundToInt(engine::Random::Range(-0.5f * range.x, range.x / 3.0f));
        rewards.push_back(RewardByPower(power, minPower, maxPower, range) + jitter);
    }
    return rewards;
}

void ArenaBattleEnemyGenerator::Generate() {
    // Without the stop, two routines could fill the same holder and raidCells at once.
    if (generation_) StopRoutine(generation_);
    generation_ = StartRoutine(GenerationRoutine());
}

engine::Routine ArenaBattleEnemyGenerator::GenerationRoutine() {
    if (!cellsHolder || !raidCellPrefab) {
        engine::Log::Error("the arena generator has no card template or no place for the cards");
        co_return;
    }
    for (engine::Transform* child : cellsHolder->children()) engine::Destroy(child->gameObject());
    // The old cards have just been destroyed, so their references go too before new ones are
    // added.
    raidCells.clear();
    std::vector<std::vector<BattleCharacterData>> armies;
    // All armies are drawn before the first suspension, so the whole cost of raidsCount times
    // CandidateCount draws falls in one go. -1 asks for the computed target.
    for (int i = 0; i < raidsCount; ++i) armies.push_back(GenerateArmy(-1.0f));
    const std::vector<int> rewards = CalculateRewards(armies);
    for (std::size_t i = 0; i < armies.size(); ++i) {
        engine::GameObject* card = engine::Instantiate(raidCellPrefab, cellsHolder.Get());
        ArenaChoiceCell* cell = card ? card->GetComponent<ArenaChoiceCell>() : nullptr;
        if (!cell) {
            engine::Log::Error("the arena card template has no ArenaChoiceCell");
            co_return;
        }
        card->SetName("raid:" + std::to_string(i));
        raidCells.emplace_back(cell);
        cell->Setup(armies[i], rewards[i]);
        // The armies and rewards live in the coroutine's frame, so they survive this wait between
        // cards.
        co_await engine::NextFrame();
    }
}

}  // namespace Raids
