#pragma once
#include <string>
#include <vector>

#include "services/RemoteConfigData.h"

namespace Raids {

// the largest arena army: the enemy slots of the arena choice screen and the battle's spawn points
inline constexpr int MaxArenaEnemies = 3;
// enemy-count entries and weights an opponent search reads, so a search stays within one frame
inline constexpr int MaxEnemyCountEntries = 16;
inline constexpr int MaxEnemyCountWeight = 10000;

// Makes arena values that came from outside playable: enemy counts within the slots, a bounded
// urn, a usable reward range; what cannot be mended falls back to the shipped values. Returns one
// line per value replaced, each also written to the log.
std::vector<std::string> CheckArenaValues(RemoteConfigData::ArenaValues& values,
                                          const RemoteConfigData::ArenaValues& shipped);

}  // namespace Raids
