#pragma once

namespace engine {
class Scene;
}

// The arena battle level (key 20): the battle level with the arena's controller, HUD and army
// choice, whose fighters and enemies stand in portrait slots.
void BuildArenaBattleScene(engine::Scene& scene);
