#pragma once

namespace engine {
class Transform;
}
class PassiveUI;

// The passive track screen over the main scene's screens, hidden until the arena opens it.
PassiveUI* BuildPassiveScreen(engine::Transform* canvas);
