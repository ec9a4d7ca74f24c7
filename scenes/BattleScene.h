#pragma once
#include <functional>

#include "scenes/BattleSceneUI.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine
class BattleLevelController;

// The battle level (key 10): the camera rig, the environment loader, the spawn points and pools.
void BuildBattleScene(engine::Scene& scene);

// What a battle level holds besides the common parts: the ordinary level's where unset. The
// arena battle level gives its own controller and screens and has no stands.
struct BattleLevelKinds {
    std::function<BattleLevelController*(engine::GameObject&)> controller;
    BattleSceneUIKinds ui;
    bool stands = true;  // the choice screen's stands, VS sign and camera pose, and the enemy generator
};
// The model the choice screens and the arena's cards photograph, and stand on the stands.
engine::GameObject* BuildShownCharacter(engine::Transform* parent);
// Builds a battle level; the screens come back for the level to complete.
BattleSceneUI BuildBattleLevel(const BattleLevelKinds& kinds);
