#pragma once

namespace engine {
class Scene;
}

// The five battle environments (level keys 100 to 140): a flat fighting floor with its own
// palette and props, baked into a navigation mesh by the battle level.
void BuildBattleEnvironment1(engine::Scene& scene);  // meadow
void BuildBattleEnvironment2(engine::Scene& scene);  // desert
void BuildBattleEnvironment3(engine::Scene& scene);  // snowfield
void BuildBattleEnvironment4(engine::Scene& scene);  // autumn wood
void BuildBattleEnvironment5(engine::Scene& scene);  // crystal cave

// The fighting floor every environment shares: its half sizes, its top at height 0.
inline constexpr float kBattleFloorHalfWidth = 9.0f;
inline constexpr float kBattleFloorHalfDepth = 13.0f;
