#pragma once

namespace Passive {

// Six boost kinds of the passive track, then the two cell kinds of the reward ladder.
enum class PassiveType : int {
    ReloadSpeed = 0,
    Damage = 1,
    HP = 2,
    CreatChance = 3,
    CreatDamage = 4,
    RarePersChance = 5,
    Reward = 6,      // one random item
    MoreReward = 7,  // three random items, for an advertisement
};

inline constexpr int BoostKindCount = 6;

inline bool IsRewardKind(PassiveType type) { return type == PassiveType::Reward || type == PassiveType::MoreReward; }

// A reload-speed boost is kept as what it takes off the ultimate's cooldown (a negative
// percentage, so the summed bonus shortens it); the player reads it as the speed-up it gives.
inline float ShownAmount(PassiveType type, float amount) { return type == PassiveType::ReloadSpeed ? -amount : amount; }

}  // namespace Passive
