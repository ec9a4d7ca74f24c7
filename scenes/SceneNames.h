#pragma once

// Scene names and build indices, as the build settings list them.
namespace SceneNames {
inline constexpr const char* Boot = "Boot";
inline constexpr const char* Main = "Main";
inline constexpr const char* Merge = "Merge";
inline constexpr const char* Battle = "Battle";
inline constexpr const char* ArenaBattle = "ArenaBattle";
inline constexpr const char* BattleEnvironment[5] = {"BattleEnvironment_1", "BattleEnvironment_2", "BattleEnvironment_3",
                                                     "BattleEnvironment_4", "BattleEnvironment_5"};
}  // namespace SceneNames
