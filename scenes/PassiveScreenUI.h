#pragma once

namespace engine {
class Transform;
}
class ArenaRewardUI;
class PassiveUI;

// The passive track screen over the main scene's screens, hidden until the arena opens it.
PassiveUI* BuildPassiveScreen(engine::Transform* canvas);
// The arena reward ladder, the same screen over the reward couples with its item part.
ArenaRewardUI* BuildArenaRewardScreen(engine::Transform* canvas);
