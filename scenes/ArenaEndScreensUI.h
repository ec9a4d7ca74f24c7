#pragma once

namespace engine {
class Transform;
}
class MenuUI;

// The arena's win and lose screens over the main scene's screens, hidden until an arena battle ends.
void BuildArenaEndScreens(MenuUI& menu, engine::Transform* canvas);
