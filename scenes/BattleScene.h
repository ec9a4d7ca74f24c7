#pragma once

namespace engine {
class Scene;
}

// The battle level (key 10): the camera rig, the environment loader, the spawn points and pools.
void BuildBattleScene(engine::Scene& scene);
