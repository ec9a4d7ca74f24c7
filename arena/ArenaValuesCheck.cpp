/*
 * Repairs the arena values in place, using the shipped ones as a fallback and collecting a line of
 * text for each change. The enemy list is shortened first, then its entries are bounded one by
 * one, and only then is it tested for a usable weight, so that test sees the final list. The
 * reward range is checked separately.
 */
#include "arena/ArenaValuesCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Raids {

namespace {

using EnemyInRaidWeighted = RemoteConfigData::EnemyInRaidWeighted;

// Weights of zero or less do not count, and an empty list gives false.
bool HasTicket(const std::vector<EnemyInRaidWeighted>& entries) {
    return std::any_of(entries.begin(), entries.end(), [](const EnemyInRaidWeighted& e) { return e.weight > 0; });
}

// Refuses NaN, infinities and negative numbers; zero is allowed.
bool UsableReward(float value) { return std::isfinite(value) && value >= 0.0f; }

}  // namespace

std::vector<std::string> CheckArenaValues(RemoteConfigData::ArenaValues& values,
                                          const RemoteConfigData::ArenaValues& shipped) {
    std::vector<std::string> replaced;
    std::vector<EnemyInRaidWeighted>& entries = values.enemyInArenaBattle.enemyInRaid;
    if (static_cast<int>(entries.size()) > MaxEnemyCountEntries) {
        replaced.push_back(engine::Format("arena enemyInRaid: {0} entries, the first {1} kept", entries.size(),
                                          MaxEnemyCountEntries));
        // Entries are dropped by position, not by weight: of 20, the last 4 go.
        entries.resize(MaxEnemyCountEntries);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EnemyInRaidWeighted& entry = entries[i];
        // A count of 0 becomes 1 and 5 becomes 3; 2 passes unchanged and adds no line.
        const int count = std::clamp(entry.enemyCount, 1, MaxArenaEnemies);
        if (count != entry.enemyCount) {
            replaced.push_back(engine::Format("arena enemyInRaid[{0}].enemyCount: {1} replaced by {2}", i,
                                              entry.enemyCount, count));
            entry.enemyCount = count;
        }
        // Only the upper side is bounded. With 16 entries of at most 10000 each, the weights add
        // up to no more than 160000, far inside an int.
        if (entry.weight > MaxEnemyCountWeight) {
            replaced.push_back(engine::Format("arena enemyInRaid[{0}].weight: {1} replaced by {2}", i, entry.weight,
                                              MaxEnemyCountWeight));
            entry.weight = MaxEnemyCountWeight;
        }
    }
    // an empty urn would give empty enemy armies, and so free wins
    if (!HasTicket(entries)) {
        replaced.push_back("arena enemyInRaid: no enemy count with a weight, the shipped list stands");
        entries = shipped.enemyInArenaBattle.enemyInRaid;
    }
    // The two ends are replaced together, so a range never mixes a received end with a shipped
    // one. The message is built before the assignment because reward is a reference and the old
    // numbers would be gone.
    glm::vec2& reward = values.arenaBattlePointRewardMinMax;
    if (!UsableReward(reward.x) || !UsableReward(reward.y)) {
        replaced.push_back(engine::Format("arena arenaBattlePointRewardMinMax: ({0}, {1}) replaced by the shipped ({2}, {3})",
                                          reward.x, reward.y, shipped.arenaBattlePointRewardMinMax.x,
                                          shipped.arenaBattlePointRewardMinMax.y));
        reward = shipped.arenaBattlePointRewardMinMax;
    }
    for (const std::string& line : replaced) engine::Log::Warning(line);
    return replaced;
}

}  // namespace Raids
