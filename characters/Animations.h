#pragma once
#include <array>
#include <string_view>

// The animation keys of a character; each key's text is its name. Body animators hold a state
// "{weapon kind}{key}" per weapon kind, hand animators a state "{key}Hands".
struct Animations {
    static constexpr const char* Idle = "Idle";
    static constexpr const char* AttackIdle = "AttackIdle";
    static constexpr const char* Pose = "Pose";
    static constexpr const char* Run = "Run";
    static constexpr const char* Attack = "Attack";
    static constexpr const char* FlyCast = "FlyCast";
    static constexpr const char* TakeDamage = "TakeDamage";
    static constexpr const char* Death = "Death";
    static constexpr const char* Rage = "Rage";
    static constexpr const char* Photo = "Photo";
    static constexpr const char* MythicMergeFlyStart = "MythicMergeFlyStart";
    static constexpr const char* MythicMergeFlyFinish = "MythicMergeFlyFinish";

    static constexpr std::array<const char*, 12> All = {Idle, AttackIdle, Pose, Run, Attack, FlyCast, TakeDamage,
                                                        Death, Rage, Photo, MythicMergeFlyStart, MythicMergeFlyFinish};
};
